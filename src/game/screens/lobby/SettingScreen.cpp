#include "game/screens/lobby/SettingScreen.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Haptics.h"
#include "game/Shortcuts.h"
#include "publishing/sound/GameBgmManager.h"

namespace game {

using namespace engine;
using Shortcuts::SaveData;

void SettingScreen::Awake() {
    m_musicToggle->OnToggleEvent.Add(this, [](bool on) { SaveData().MusicEnabled = on; });
    m_soundToggle->OnToggleEvent.Add(this, [](bool on) {
        SaveData().SoundEnabled = on;
        Audio::SetMasterVolume(on ? 1 : 0);
    });
    m_hapticToggle->OnToggleEvent.Add(this, [](bool on) {
        SaveData().HapticEnabled = on;
        Haptics::SetEnabled(on);
        if (on) Haptics::Play(HapticKind::Success);
    });
}

void SettingScreen::OnShow() {
    m_enterStatus = SaveData().MusicEnabled;
    m_musicToggle->UpdateToggleState(SaveData().MusicEnabled);
    m_soundToggle->UpdateToggleState(SaveData().SoundEnabled);
    m_hapticToggle->UpdateToggleState(SaveData().HapticEnabled);
}

void SettingScreen::HideUI() {
    const bool music = SaveData().MusicEnabled;
    if (std::exchange(m_enterStatus, music) != music) Relay::GameBgmManager::inst().PlayOrStopMusic(music);
    UIView()->Hide();
}

}  // namespace game
