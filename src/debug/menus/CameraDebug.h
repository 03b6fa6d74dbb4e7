#pragma once

#include <optional>

#include "debug/menus/GameMenus.h"
#include "game/save/SaveRecords.h"

namespace debug {

/// Moves the gameplay camera on its rig, and keeps poses of it in the save.
class CameraDebug : public GameMenu {
public:
    using CameraPreset = game::CameraPreset;

    CameraDebug() : GameMenu("Camera", kTools) {}
    void OnDebugGUI() override;

    static CameraPreset SavePreset(std::string name);
    static void LoadPreset(const CameraPreset& preset);

private:
    void DrawMoveButtons();
    void DrawLens();
    void DrawPresets();
    void Turn(engine::Vec3 axis, float direction) const;

    bool m_rotateAround = true;
    bool m_presetsOpen = false;
    std::string m_presetName;
    std::optional<CameraPreset> m_defaultPreset;
};

}  // namespace debug
