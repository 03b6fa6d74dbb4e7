#pragma once

#include "engine/audio/SoundSource.h"

namespace Relay {

struct Sound_Kelmo {
    std::string name;
    std::string clip;  ///< A sound group.
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    DESCRIBE(Sound_Kelmo, (), name, clip, volume, pitch, loop)
};

/// Plays one piece of music in a scene. It is silent until it is switched on.
class MusicManager : public engine::Component {
public:
    /// The last one that came alive.
    static engine::Ref<MusicManager> Instance() { return s_instance; }

    /// Music that is playing is not restarted.
    void PlayOrStopMusic(bool play);
    void MusicEnabled(bool enabled);

private:
    void Awake() override;
    void Start() override { PlayOrStopMusic(m_musicEnabled); }

    inline static engine::Ref<MusicManager> s_instance;
    Sound_Kelmo sounds_Kelmo;
    engine::Ref<engine::SoundSource> m_source;
    bool m_musicEnabled = false;

    DESCRIBE(MusicManager, (), sounds_Kelmo, MusicEnabled)
};

}  // namespace Relay
