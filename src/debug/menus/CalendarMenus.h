/*
 * Declares the three cheat pages for daily rewards, missions and deals, which as game menus can be
 * used only while the `PlayerController` singleton is set.
 */
#pragma once

#include "debug/menus/GameMenus.h"

/// The pages for what renews by the calendar.
namespace debug {

class DailyRewardDebug : public GameMenu {
public:
    DailyRewardDebug() : GameMenu("Daily Rewards", kCheats) {}
    void OnDebugGUI() override;
};

class MissionDebug : public GameMenu {
public:
    MissionDebug() : GameMenu("Daily Missions", kCheats) {}
    void OnDebugGUI() override;
};

class DailyDealDebug : public GameMenu {
public:
    DailyDealDebug() : GameMenu("Daily Deals", kCheats) {}
    void OnDebugGUI() override;
};

}  // namespace debug
