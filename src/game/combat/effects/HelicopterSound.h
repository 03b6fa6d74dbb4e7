#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace game {

/// Plays a sound for the few seconds that a helicopter is overhead.
class HelicopterSound : public engine::Component {
    static constexpr float kOverheadSeconds = 3;
    static constexpr float kFadeSeconds = 1;

    void Start() override { Run(PassOver()); }
    /// A helicopter that goes early must not leave its loop behind.
    void OnDisable() override { m_playing.FadeOut(kFadeSeconds); }

    engine::Routine PassOver() {
        m_playing = engine::Audio::Play(m_sound);
        co_yield engine::RealSeconds(kOverheadSeconds);
        std::exchange(m_playing, {}).FadeOut(kFadeSeconds);
    }

    std::string m_sound;
    engine::SoundHandle m_playing;

    DESCRIBE(HelicopterSound, (), m_sound)
};

}  // namespace game
