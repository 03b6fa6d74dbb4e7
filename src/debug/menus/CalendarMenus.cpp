/*
 * Draws the cheat pages for daily rewards, missions and daily deals. They mostly write straight
 * into the save data and leave it to the game's managers to act on the new values; only the reset
 * of the daily rewards asks its manager to refresh. `EditCount` and `DrawCountdown` are the shared
 * rows, the first changing a saved number, the second only answering that a wait should be
 * skipped.
 */
#include "debug/menus/CalendarMenus.h"

#include "engine/base/StackTrace.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Widgets.h"
#include "framework/parameters/GameParameterLayoutHelper.h"
#include "game/Shortcuts.h"
#include "game/meta/daily_reward/DailyRewardManager.h"
#include "game/meta/missions/MissionHandler.h"
#include "game/meta/missions/MissionManager.h"

namespace debug {

using namespace engine;
using namespace game;
using namespace game::Shortcuts;

namespace {

constexpr int kLargestCount = 1'000'000;

// An edit is held between 0 and `largest`, so a typed -5 is saved as 0.
void EditCount(std::string_view label, int& saved, int largest = kLargestCount) {
    const gui::Row row;
    gui::Label(label);
    if (VeskLib::GameParameterLayoutHelper::IntField(fmt::format("{} field", label), saved))
        saved = Clamp(saved, 0, largest);
}

/// Shows the time until then, and answers whether it is to be skipped.
bool DrawCountdown(std::string_view prefix, DateTime end) {
    // A time already past shows as 00:00:00, not as a negative wait.
    const TimeSpan left = std::max(end - DateTime::Now(), TimeSpan());
    const gui::Row row;
    // The hours are the total, with no days split off: 1 day, 2 hours and 5 minutes show as
    // 26:05:00.
    gui::Label(fmt::format("{}{:02}:{:02}:{:02}", prefix, static_cast<int>(left.TotalHours()), left.Minutes(),
                           left.Seconds()));
    return gui::Button("Skip");
}

}  // namespace

void DailyRewardDebug::OnDebugGUI() {
    GameSaveData& save = SaveData();
    EditCount("Daily reward day", save.DailyRewardDay, DailyRewardManager::kDaysInWeek - 1);
    EditCount("Daily reward week", save.DailyRewardWeek);
    if (gui::Button("Reset Claim")) {
        for (const auto& day : save.DailyRewardData) day->ClaimedStandard = false;
    }
    if (DrawCountdown("Next reward in ", DailyRewardManager::NextDayOpensAt())) {
        // The page has no end time to change here, so it is the last claim that moves, three days
        // into the past.
        save.LastDailyRewardClaim = DateTime::Now().AddDays(-3);
    }
    if (gui::Button("Reset data")) {
        save.DailyRewardDay = save.DailyRewardWeek = 0;
        save.DailyRewardData.clear();
        Get<DailyRewardManager>()->RefreshReward();
    }
}

void MissionDebug::OnDebugGUI() {
    EditCount("Mission Index", SaveData().MissionIndex);
    for (const std::shared_ptr<MissionHandler>& handler : Get<MissionManager>()->Handlers()) {
        const MissionHandler& mission = *handler;
        const gui::Row row;
        gui::Label(fmt::format("{} {}", ShortTypeName(typeid(mission)), mission.Goal()));
        if (gui::Button(mission.IsFinished() ? "Completed" : "Complete",
                        {.width = 80, .enabled = !mission.IsFinished()})) {
            mission.MissionData().Progress = mission.Goal();
        }
    }
    for (DateTime& time : SaveData().NextMissionTimes) {
        if (DrawCountdown("", time)) time = DateTime::Now();
    }
}

void DailyDealDebug::OnDebugGUI() {
    // No new deals are chosen here; the last refresh is just set to the earliest time there is.
    if (gui::Button("Refresh Deals")) SaveData().LastDailyDealRefreshTime = DateTime::Min();
    for (const auto& deal : SaveData().ActiveDailyDeals) {
        const gui::Row row(deal->Id);
        gui::Label(deal->Id, {.width = 100});
        gui::FlexibleSpace();
        if (gui::Button(deal->Taken ? "Restore" : "Take", {.width = 80})) deal->Taken = !deal->Taken;
    }
}

}  // namespace debug
