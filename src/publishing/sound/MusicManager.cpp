/*
 * Copies the settings in sounds_Kelmo to a source of its own on waking, then plays or stops it by
 * m_musicEnabled.
 */
#include "publishing/sound/MusicManager.h"

#include "engine/scene/Object.h"

namespace Relay {

void MusicManager::Awake() {
    s_instance = this;
    m_source = &Owner().AddComponent<engine::SoundSource>();
    m_source->sound = sounds_Kelmo.clip;
    m_source->volume = sounds_Kelmo.volume;
    m_source->pitch = sounds_Kelmo.pitch;
    m_source->loop = sounds_Kelmo.loop;
}

void MusicManager::PlayOrStopMusic(bool play) {
    if (play != m_source->IsPlaying()) play ? m_source->Play() : m_source->Stop();
}

void MusicManager::MusicEnabled(bool enabled) {
    // Kept as well as applied, because Start applies the flag again and would undo an earlier
    // call.
    m_musicEnabled = enabled;
    PlayOrStopMusic(enabled);
}

}  // namespace Relay
