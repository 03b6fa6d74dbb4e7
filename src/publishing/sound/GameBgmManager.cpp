/*
 * Adds its sound source on the first call, even one that stops the music, and uses the same one
 * from then on.
 */
#include "publishing/sound/GameBgmManager.h"

#include "engine/audio/SoundSource.h"

namespace Relay {
namespace {

constexpr const char* kMusic = "bgm";
constexpr float kVolume = 0.7f;

}  // namespace

void GameBgmManager::PlayOrStopMusic(bool play) {
    if (!m_source) Init();
    play ? m_source->Play() : m_source->Stop();
}

void GameBgmManager::Init() {
    m_source = &Owner().AddComponent<engine::SoundSource>();
    // The volume and loop are set whether or not the sound exists.
    if (engine::Audio::Exists(kMusic)) m_source->sound = kMusic;
    m_source->volume = kVolume;
    m_source->loop = true;
}

}  // namespace Relay
