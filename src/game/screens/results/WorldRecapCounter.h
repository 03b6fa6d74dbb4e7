#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Text;
}

namespace game {

/// A number that counts up on real time, changing colour, to a sound of rising pitch.
class WorldRecapCounter : public VeskLib::UIBehaviour {
public:
    void StartCounter(int target);
    /// For the view's animation.
    void PlayHitSound() { engine::Audio::Play(m_hitSound); }

private:
    void OnHidden() override;
    engine::Routine CountUp(int target);
    void ShowProgress(float progress, int target);

    engine::Ref<engine::Text> m_counter;
    engine::Gradient m_colorOverCounter;
    float m_counterDuration = 1;  // seconds
    float m_delay = 0;
    std::string m_sound;
    std::string m_hitSound;
    float m_soundMaxPitch = 2;
    engine::SoundHandle m_playingSound;

    DESCRIBE(WorldRecapCounter, (VeskLib::UIBehaviour), m_counter, m_colorOverCounter, m_counterDuration, m_delay,
             m_sound, m_hitSound, m_soundMaxPitch, PlayHitSound)
};

}  // namespace game
