/*
 * Keeps a component's sound in step with its fields, and the mixer's listeners in order of
 * enabling.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"

namespace engine {

void SoundSource::Play() {
    Stop();
    if (!IsActiveAndEnabled()) return;
    m_playing = spatial ? Audio::PlayOn(sound, Owner()) : Audio::Play(sound);
    // `LateUpdate` overwrites the pitch, so the one drawn at the start is kept as a factor.
    m_jitter = m_playing.Pitch();
    LateUpdate();
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::LateUpdate() {
    m_playing.SetVolume(volume);
    m_playing.SetPitch(pitch * m_jitter);
    m_playing.SetLooping(loop);
}

void SoundListener::OnEnable() {
    Mixer::Current().listeners.push_back(&Owner());
}

void SoundListener::OnDisable() {
    auto& listeners = Mixer::Current().listeners;
    // Erasing in place keeps the others in order of enabling.
    listeners.erase(std::ranges::find(listeners, &Owner()));
}

}  // namespace engine
