#pragma once

#include <map>

#include "engine/audio/SoundSource.h"
#include "publishing/core/PersistentSingleton.h"

namespace Relay {

/// Plays the sound groups named "Sound/NAME", each on one source of its own; a name without a group is silent.
/// While it lives it also keeps exactly one listener in the scenes.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    /// From the start. The others leave a sound that is playing alone.
    void PlaySound(const std::string& name);
    void PlaySoundContinue(const std::string& name) { KeepPlaying(InfoOf(name, false), false); }
    void PlaySoundLoop(const std::string& name) { KeepPlaying(InfoOf(name, false), true); }
    /// Loops until a fifth of a real second after the last call.
    void PlaySoundLoopStop(const std::string& name);
    void StopSoundLoop(const std::string& name);

    void PlayMusic(const std::string& name);
    void StopMusic(const std::string& name) { StopSoundLoop(name); }
    /// In place of the background music before.
    void PlayBgm(const std::string& name);
    void StopBgm() { StopMusic(m_currBgm); }

    void SetMusic(bool on) { SetVolume(true, on); }
    void SetSound(bool on) { SetVolume(false, on); }

private:
    struct SoundInfo {
        bool isMusic = false;
        engine::Ref<engine::SoundSource> source;
        engine::RoutineHandle delayedStop;
    };

    void Update() override;
    SoundInfo& InfoOf(const std::string& name, bool isMusic);
    static void KeepPlaying(SoundInfo& sound, bool loop);
    void SetVolume(bool ofMusic, bool on);

    float musicVolume = 1;
    float soundVolume = 1;
    std::string m_currBgm;
    std::map<std::string, SoundInfo> m_sounds;
    unsigned m_seenHierarchy = 0;

    DESCRIBE(SoundManager, (), musicVolume, soundVolume)
};

}  // namespace Relay
