/*
 * Fills a registry with the engine's classes by calling each module's function in turn, then adds
 * Rehearsal itself. The functions are declared here by hand, so a change to their parameters must
 * be repeated here or linking fails.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/assets/Reflect.h"
#include "engine/runtime/Rehearsal.h"

namespace engine {

// Each of these is defined in the Types.cpp of its module.
void RegisterRenderTypes(TypeRegistry& types);
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterParticleTypes(TypeRegistry& types);
void RegisterCanvasTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    RegisterParticleTypes(types);
    RegisterCanvasTypes(types);
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
    types.Add<Rehearsal>();
}

}  // namespace engine
