/*
 * Draws the camera page, from which the gameplay camera can be moved, turned, panned and zoomed,
 * and its pose stored under a name. All of it acts on the `SCameraFollower` and the object that
 * owns it, so the buttons, the drag and a loaded preset change the same pose. Held buttons add a
 * little in each pass, by the real time gone by. The default preset is taken before the first
 * button is drawn and lives in the page, the named ones in the save.
 */
#include "debug/menus/CameraDebug.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/gui/Layout.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "framework/core/input/InputHelper.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/DebugColors.h"
#include "game/Shortcuts.h"
#include "game/combat/player/CameraPan.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/worlds/SCameraFollower.h"

namespace debug {

using namespace engine;
using namespace game::Shortcuts;
using VeskLib::BetterGUI;

namespace {

// A second.
constexpr float kForwardSpeed = 6;
constexpr float kRiseSpeed = 3;
constexpr float kTurnSpeed = 45;
constexpr float kPanPerScreen = 30;  // for a drag of the screen's height
constexpr float kButtonWidth = 48;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

game::SCameraFollower& Follower() {
    return *Get<game::SCameraFollower>();
}

bool Held(std::string_view label) {
    return gui::RepeatButton(label, {.width = kButtonWidth});
}

void Move(Vec3 velocity) {
    // Real time keeps the speed the same whatever the game's time scale: half a second at
    // `kForwardSpeed` is 3 units.
    Follower().Owner().SetPosition(Follower().Position() + velocity * Time::RealDelta());
}

void Pan() {
    if (!VeskLib::InputHelper::IsTouchNoUI(0)) return;
    // Both axes are divided by the screen's height, so a drag counts the same either way: 108 of
    // 1080 pixels move the camera by 3 units.
    const Vec2 moved = Input::Touches().front().delta / Screen::Size().y * kPanPerScreen;
    Object& camera = Follower().Owner();
    camera.SetPosition(camera.Position() + camera.Rotation() * Vec3(moved, 0));
}

/// Answers whether it is to be deleted. The default preset, at place 0, can't be.
bool DrawPreset(const game::CameraPreset& preset, int place) {
    const gui::Row row(fmt::format("Preset {}", place));  // two presets may share a name
    gui::Label(preset.Name, {.width = 150});
    gui::FlexibleSpace();
    if (gui::Button("Load", {.width = 50})) CameraDebug::LoadPreset(preset);
    return BetterGUI::ColoredButton("X", VeskLib::DebugColors::RED, {.width = 28, .enabled = place > 0});
}

}  // namespace

CameraDebug::CameraPreset CameraDebug::SavePreset(std::string name) {
    const Object& camera = Follower().Owner();
    // Position and rotation are taken relative to the parent, and `LoadPreset` sets them the same
    // way, so a preset fits wherever the rig stands.
    return {std::move(name), camera.LocalPosition(), ToEuler(camera.LocalRotation()), Follower().GetFOV()};
}

void CameraDebug::LoadPreset(const CameraPreset& preset) {
    Follower().Owner().SetLocalPosition(preset.LocalPosition);
    Follower().Owner().SetLocalRotation(Euler(preset.LocalRotation));
    Follower().SetOverrideFOV(preset.FieldOfView);
}

void CameraDebug::OnDebugGUI() {
    if (!m_defaultPreset) m_defaultPreset = SavePreset("Default");
    {
        const gui::Row row;
        DrawMoveButtons();
        DrawLens();
    }
    {
        const gui::Row row("Presets");
        if (gui::Button(m_presetsOpen ? "˅" : ">", {.width = 22, .height = 18})) m_presetsOpen = !m_presetsOpen;
        gui::Label("<b>Presets:</b>");
    }
    if (m_presetsOpen) DrawPresets();
    if (*game::CameraPan::ShouldPan) Pan();
}

void CameraDebug::Turn(Vec3 axis, float direction) const {
    Object& camera = Follower().Owner();
    const Quat turn = AngleAxis((m_rotateAround ? direction : -direction) * kTurnSpeed * Time::RealDelta(), axis);
    // Around the player, the camera swings about that point and turns by the same angle. Otherwise
    // the pivot is the camera itself, the offset below is zero, and only its rotation changes; the
    // direction is flipped for that case. A button held for a second turns it by 45 degrees.
    const Vec3 pivot = m_rotateAround ? Get<game::PlayerController>()->Position() : camera.Position();
    camera.SetPose(pivot + turn * (camera.Position() - pivot), turn * camera.Rotation());
}

void CameraDebug::DrawMoveButtons() {
    const Object& camera = Follower().Owner();
    const gui::Column column("Move", 3 * kButtonWidth + 8);
    {
        const gui::Row row;
        if (Held("Fwd")) Move(camera.Forward() * kForwardSpeed);
        if (Held("˄")) Turn(camera.Right(), 1);
        if (Held("Up")) Move(kUp * kRiseSpeed);
    }
    {
        const gui::Row row;
        bool& pans = *game::CameraPan::ShouldPan;
        if (Held("˂")) Turn(kUp, 1);
        if (BetterGUI::ColoredButton("Pan", pans ? VeskLib::DebugColors::GREEN : kGrey, {.width = kButtonWidth}))
            pans = !pans;
        if (Held("˃")) Turn(kUp, -1);
    }
    const gui::Row row;
    if (Held("Bwd")) Move(camera.Forward() * -kForwardSpeed);
    if (Held("˅")) Turn(camera.Right(), -1);
    if (Held("Dwn")) Move(kUp * -kRiseSpeed);
}

void CameraDebug::DrawLens() {
    const gui::Column column;
    float fieldOfView = Follower().GetFOV();
    gui::Label(fmt::format("FOV: {:g}°", std::round(fieldOfView * 100) / 100));
    // The slider's ends give no usable view, so its value is cut to a whole number and kept within
    // 1 to 179: 60.7 becomes 60, and 0.4 becomes 1.
    if (gui::Slider("FOV", fieldOfView, 0, 180))
        Follower().SetOverrideFOV(Clamp(std::trunc(fieldOfView), 1.0f, 179.0f));
    gui::Toggle("Rotate Around", m_rotateAround);
    if (gui::Button("Reset Look At")) Follower().Owner().LookAt(Follower().Owner().Parent()->Position());
}

void CameraDebug::DrawPresets() {
    const gui::ScrollView scroll("Saved");
    std::vector<CameraPreset>& presets = SaveData().CameraPresets;
    int place = 0;
    DrawPreset(*m_defaultPreset, place);
    for (auto preset = presets.begin(); preset != presets.end();) {
        // `erase` gives the place after the removed preset, so the loop goes on without skipping
        // one. `place` starts at 1 here, which is what lets these be deleted.
        preset = DrawPreset(*preset, ++place) ? presets.erase(preset) : preset + 1;
    }
    gui::Space(10);
    gui::Label("<b>Save New:</b>");
    const gui::Row row;
    gui::Label("Name", {.width = 50});
    gui::TextField("Preset name", m_presetName, {.width = 150});
    gui::FlexibleSpace();
    if (gui::Button("Save", {.width = 50, .enabled = !Trim(m_presetName).empty()})) {
        presets.push_back(SavePreset(std::exchange(m_presetName, {})));
    }
}

}  // namespace debug
