#pragma once

#include "engine/audio/Audio.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"
#include "game/Shortcuts.h"

namespace game {

/// Applies the saved haptics and sound switches when its scene comes alive.
class SettingsManager : public engine::Component {
    void Awake() override {
        const GameSaveData& save = Shortcuts::SaveData();
        engine::Haptics::SetEnabled(save.HapticEnabled);
        engine::Audio::SetMasterVolume(save.SoundEnabled ? 1 : 0);
    }
};

}  // namespace game
