/*
 * Declares immediate-mode pages that share one usability test through a common base, while each
 * supplies its own OnDebugGUI. The overlay asks IsMenuUsable whenever it lists a category and
 * leaves out the pages that refuse.
 */
#pragma once

#include <map>

#include "debug/overlay/IDebugMenu.h"
#include "game/world/upgrades/UpgradeType.h"

/// The pages that edit the running game. They are offered once the game scene is there.
namespace debug {

// The inherited constructors let a page pass its name and category straight through to DebugMenu.
class GameMenu : public DebugMenu {
public:
    using DebugMenu::DebugMenu;
    bool IsMenuUsable() const override;
};

class EnvironmentDebugMenu : public GameMenu {
public:
    EnvironmentDebugMenu() : GameMenu("Environment", kTools) {}
    void OnDebugGUI() override;
};

class DroneDebugMenu : public GameMenu {
public:
    DroneDebugMenu() : GameMenu("Drone", kCheats) {}
    void OnDebugGUI() override;
};

class GlobalUpgradesDebugMenu : public GameMenu {
public:
    GlobalUpgradesDebugMenu() : GameMenu("Global Upgrades", kCheats) {}
    void OnDebugGUI() override;

private:
    // Belongs to the page, so a text stored here lasts from one draw to the next.
    std::map<game::EUpgradeType, std::string> m_upgradeTypesLevelText;
};

class SkinDebugMenu : public GameMenu {
public:
    SkinDebugMenu() : GameMenu("Skins", kCheats) {}
    void OnDebugGUI() override;
};

class WeaponDebugMenu : public GameMenu {
public:
    WeaponDebugMenu() : GameMenu("Weapons", kCheats) {}
    void OnDebugGUI() override;
};

}  // namespace debug
