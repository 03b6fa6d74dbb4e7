/*
 * Draws the debug pages for the world's colours, the drone, upgrades, skins and weapons. The pages
 * read levels, counts and what is equipped from the save data or a manager, and make most changes
 * through the managers, so that the running game follows along. They fetch those managers without
 * a check for null, so they rely on `IsMenuUsable`, which asks for a player, having been asked
 * first. `DrawModule` and `DrawWeapon` each draw the row of a single type.
 */
#include "debug/menus/GameMenus.h"

#include "engine/base/ParseNumber.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Widgets.h"
#include "framework/parameters/ParameterDrawers.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "game/world/worlds/GameColorManager.h"

namespace debug {

using namespace engine;
using namespace game;
using namespace game::Shortcuts;

namespace {

constexpr float kLevelWidth = 24;
constexpr float kNameWidth = 115;
constexpr float kStepWidth = 20;

bool EquipButton(bool isEquipped) {
    return gui::Button("Equip", {.width = 42, .enabled = !isEquipped});
}

void DrawModule(EDroneModuleType type, const DroneModuleData& data) {
    DroneManager& drones = *Get<DroneManager>();
    const std::string name = ToLower(EnumName(type));
    const gui::Row row(name);
    gui::Label(fmt::format("Lv.{}", data.Level), {.width = kLevelWidth});
    gui::Label(fmt::format("{} ({})", name, data.Quantity), {.width = 150});
    gui::FlexibleSpace();
    if (EquipButton(type == SaveData().DroneData.EquippedModule)) {
        // A module the player has none of is given first, so that there is one to equip.
        if (data.Quantity == 0) drones.IncreaseModuleQuantity(type, 1);
        drones.EquipModule(type);
    }
    if (gui::RepeatButton("+", {.width = kStepWidth})) drones.IncreaseModuleQuantity(type, 1);
    // The count is checked again after the button, so it can't fall below 0 whatever a disabled
    // repeat button answers.
    if (gui::RepeatButton("-", {.width = kStepWidth, .enabled = data.Quantity > 0}) && data.Quantity > 0) {
        drones.IncreaseModuleQuantity(type, -1);
    }
}

void DrawWeapon(WeaponType type) {
    WeaponManager& weapons = *Get<WeaponManager>();
    const WeaponData& data = SaveData().AllWeaponData[type];
    const std::string name = ToLower(EnumName(type));
    const gui::Row row(name);
    gui::Label(fmt::format("Lv.{}", data.Level), {.width = kLevelWidth});
    gui::Label(name, {.width = kNameWidth});
    gui::FlexibleSpace();
    if (EquipButton(type == SaveData().CurrentWeapon)) {
        // Unlocked before the switch, so that a weapon not yet won can be tried as well.
        weapons.UnlockWeapon(type);
        Get<PlayerController>()->RequestSwitch(type);
    }
    if (gui::Button(data.IsGolden ? "Ungold" : "Gold", {.width = 47})) {
        data.IsGolden ? weapons.GoldenDownWeapon(type) : weapons.GoldenUpWeapon(type);
    }
    // The two buttons stop at `kMaxLevel` and at 0, which keeps the level within those bounds.
    if (gui::Button("+", {.width = kStepWidth, .enabled = data.Level < WeaponManager::kMaxLevel}))
        weapons.UpgradeWeapon(type);
    if (gui::Button("-", {.width = kStepWidth, .enabled = data.Level > 0})) weapons.DowngradeWeapon(type);
}

}  // namespace

bool GameMenu::IsMenuUsable() const {
    return IsSingletonSet<PlayerController>();
}

void EnvironmentDebugMenu::OnDebugGUI() {
    GameColorManager& colors = *Get<GameColorManager>();
    const gui::ScrollView scroll("Environment");
    // The manager stores whether the ground shows, the toggle whether it is hidden, so the value
    // is turned round on the way in and again on the way out.
    if (bool hide = !colors.GroundEnabled(); gui::Toggle("Hide ground outside", hide)) colors.SetGroundEnabled(!hide);
    if (bool hide = !colors.OutsideDecorationEnabled(); gui::Toggle("Hide decorations outside", hide)) {
        colors.SetOutsideDecorationEnabled(!hide);
    }
    const auto edit = [&](std::string_view label, WorldSurface surface) {
        // `DrawColor` works on a copy and answers whether it was changed, so the setter is called
        // only after an edit.
        if (Color color = colors.ColorOf(surface); VeskLib::DrawColor(label, color)) colors.SetColor(surface, color);
    };
    edit("Fog Color", WorldSurface::Fog);
    // The outside ground has a getter and a setter of its own, so it can't go through `edit`.
    if (Color color = colors.GroundColor(); VeskLib::DrawColor("Ground Outside", color)) colors.SetGroundColor(color);
    edit("Inside Ground", WorldSurface::GroundInside);
    edit("Interactable", WorldSurface::Interactable);
    edit("Wall Color", WorldSurface::Wall);
    edit("Fence Color", WorldSurface::Fence);
    edit("Decoration Color", WorldSurface::Decoration);
    edit("Rock Color", WorldSurface::Rock);
}

void DroneDebugMenu::OnDebugGUI() {
    if (bool& unlocked = SaveData().DroneData.IsUnlocked; gui::Toggle("Unlocked", unlocked)) {
        // The toggle has already written the save through the reference; this brings the drone in
        // the world into line.
        unlocked ? Get<DroneManager>()->SpawnDrone() : Get<DroneManager>()->UnspawnDrone();
    }
    gui::Label("<b>Modules:</b>");
    for (const auto& [type, data] : SaveData().DroneModulesData) DrawModule(type, data);
}

void GlobalUpgradesDebugMenu::OnDebugGUI() {
    UpgradeSystem& upgrades = *Get<UpgradeSystem>();
    for (const EUpgradeType type : EnumValues<EUpgradeType>()) {
        const int level = upgrades.GetUpgradeLevel(type);
        // The current level fills the field only the first time, so typed text isn't overwritten
        // in the next pass. A level first seen at 3 that later rises to 6 elsewhere still leaves 3
        // in the field, while the label says 6.
        std::string& text = m_upgradeTypesLevelText.try_emplace(type, std::to_string(level)).first->second;
        gui::Label(fmt::format("Current {} Level {}", EnumName(type), level));
        const gui::Row row;
        gui::TextField(EnumName(type), text);
        if (gui::Button("Set " + EnumName(type)) && ParseNumber(text))
            upgrades.SetUpgradeLevel(type, *ParseNumber(text));
    }
}

void SkinDebugMenu::OnDebugGUI() {
    gui::Label("<b>Equip:</b>");
    const gui::ScrollView scroll("List");
    for (const EPlayerSkinType skin : EnumValues<EPlayerSkinType>()) {
        const std::string name = ToLower(EnumName(skin));
        const gui::Row row(name);
        gui::Label(name, {.width = kNameWidth});
        gui::FlexibleSpace();
        if (EquipButton(skin == SaveData().CurrentPlayerSkin)) Get<PlayerSkin>()->ApplySkin(skin);
    }
}

void WeaponDebugMenu::OnDebugGUI() {
    gui::Label("<b>Equip:</b>");
    const gui::ScrollView scroll("List");
    for (const WeaponType type : EnumValues<WeaponType>()) DrawWeapon(type);
}

}  // namespace debug
