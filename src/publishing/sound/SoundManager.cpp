/*
 * Keeps one entry for each sound name in m_sounds, whose source InfoOf creates on first use as
 * part of a child object. The play methods differ in whether they loop and whether they restart a
 * running source. SetVolume picks entries by their isMusic flag. Apart from that, Update watches
 * over the listeners.
 */
#include "publishing/sound/SoundManager.h"

namespace Relay {

using namespace engine;

namespace {

constexpr float kLoopStopSeconds = 0.2f;

Routine StopSoon(Ref<SoundSource> source) {
    co_yield RealSeconds(kLoopStopSeconds);
    source->Stop();
}

}  // namespace

void SoundManager::PlaySound(const std::string& name) {
    SoundSource& source = *InfoOf(name, false).source;
    source.loop = false;
    source.Play();
}

void SoundManager::PlaySoundLoopStop(const std::string& name) {
    SoundInfo& sound = InfoOf(name, false);
    KeepPlaying(sound, true);
    // Drops the stop still pending from the call before: calls at 0 s and 0.1 s end the sound at
    // about 0.3 s, not 0.2 s.
    sound.delayedStop.Stop();
    sound.delayedStop = Run(StopSoon(sound.source));
}

void SoundManager::StopSoundLoop(const std::string& name) {
    const auto found = m_sounds.find(name);
    if (found == m_sounds.end()) return;
    found->second.source->Stop();
    // A pending stop must go too, or it could cut off the same sound started again soon after.
    found->second.delayedStop.Stop();
}

void SoundManager::PlayMusic(const std::string& name) {
    SoundInfo& music = InfoOf(name, true);
    music.isMusic = true;
    KeepPlaying(music, true);
}

void SoundManager::PlayBgm(const std::string& name) {
    if (name != m_currBgm) StopBgm();
    m_currBgm = name;
    PlayMusic(name);
}

void SoundManager::Update() {
    // The search through the scenes runs only when the hierarchy has changed since the last look.
    if (std::exchange(m_seenHierarchy, HierarchyVersion()) == HierarchyVersion()) return;
    const auto listeners = Scenes::FindAll<SoundListener>();
    if (listeners.empty()) Owner().AddComponent<SoundListener>();
    // Starts at 1 to spare the first: of three listeners, the second and third are destroyed.
    for (std::size_t i = 1; i < listeners.size(); ++i) Destroy(listeners[i].Get());
}

SoundManager::SoundInfo& SoundManager::InfoOf(const std::string& name, bool isMusic) {
    SoundInfo& sound = m_sounds[name];
    if (!sound.source) {
        sound.source = &Object::Create(name, &Owner()).AddComponent<SoundSource>();
        if (const std::string group = "Sound/" + name; Audio::Exists(group)) sound.source->sound = group;
        // Taken from the current setting, so a sound first played while its kind is switched off
        // starts out silent.
        sound.source->volume = isMusic ? musicVolume : soundVolume;
    }
    return sound;
}

void SoundManager::KeepPlaying(SoundInfo& sound, bool loop) {
    sound.source->loop = loop;
    if (!sound.source->IsPlaying()) sound.source->Play();
}

void SoundManager::SetVolume(bool ofMusic, bool on) {
    const float volume = on ? 1 : 0;
    (ofMusic ? musicVolume : soundVolume) = volume;
    for (auto& [name, sound] : m_sounds) {
        // Sources are muted, not stopped, so a loop goes on unheard and is audible again when
        // switched on.
        if (sound.isMusic == ofMusic) sound.source->volume = volume;
    }
}

}  // namespace Relay
