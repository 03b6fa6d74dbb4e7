/*
 * Declares the debug pages for the framework's modules. Each gives `DebugMenu` its title and its
 * group, tools or cheats, and draws itself in `OnDebugGUI`; only the level page also decides
 * whether it can be used.
 */
#pragma once

#include "debug/overlay/IDebugMenu.h"

/// The pages that edit the framework's modules.
namespace debug {

class AdManagerDebugMenu : public DebugMenu {
public:
    AdManagerDebugMenu() : DebugMenu("Advertising", kTools) {}
    void OnDebugGUI() override;
};

class GameParameterDebugMenu : public DebugMenu {
public:
    GameParameterDebugMenu() : DebugMenu("Game Parameters", kTools) {}
    void OnDebugGUI() override;
};

class I18nDebugMenu : public DebugMenu {
public:
    I18nDebugMenu() : DebugMenu("Language", kTools) {}
    void OnDebugGUI() override;
};

class NotificationDebugMenu : public DebugMenu {
public:
    NotificationDebugMenu() : DebugMenu("Notifications", kTools) {}
    void OnDebugGUI() override;
};

class CurrencyDebugMenu : public DebugMenu {
public:
    CurrencyDebugMenu() : DebugMenu("Currency", kCheats) {}
    void OnDebugGUI() override;
};

class LevelDebugMenu : public DebugMenu {
public:
    LevelDebugMenu() : DebugMenu("Level System", kCheats) {}
    void OnDebugGUI() override;
    bool IsMenuUsable() const override;

private:
    // The text being typed, kept from one pass to the next; it isn't filled in from the current
    // level.
    std::string m_levelToLoadText = "0";
};

}  // namespace debug
