#pragma once

#include "publishing/core/PersistentSingleton.h"

namespace engine {
class SoundSource;
}

namespace Relay {

/// Plays the sound "bgm" in a loop.
class GameBgmManager : public PersistentSingleton<GameBgmManager> {
public:
    /// Playing starts from the beginning, even if the music is playing.
    void PlayOrStopMusic(bool play);

private:
    void Init();

    engine::Ref<engine::SoundSource> m_source;
};

}  // namespace Relay
