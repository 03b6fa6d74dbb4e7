#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one sound group at a time, such as the music, and falls silent when switched off.
/// Its fields may be changed while it plays, except for `sound`.
class SoundSource : public Component {
public:
    /// From the beginning, even if it is playing. Silent without a `sound`.
    void Play();
    void Stop() { m_playing.Stop(); }
    bool IsPlaying() const { return m_playing.IsPlaying(); }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    std::string sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = false;
    bool playOnEnable = false;

private:
    SoundHandle m_playing;
    float m_jitter = 1;

    DESCRIBE(SoundSource, (), sound, volume, pitch, loop, spatial, playOnEnable, Play, Stop)
};

/// The ears, usually on the camera. Of several, the one enabled first hears; without one, no sound has a place.
class SoundListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
