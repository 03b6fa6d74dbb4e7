/*
 * Adds the audio components to the type registry passed in.
 */
#include "engine/assets/Reflect.h"
#include "engine/audio/SoundSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<SoundSource, SoundListener>();
}

}  // namespace engine
