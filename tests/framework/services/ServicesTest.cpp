/*
 * Runs the level, analytics, rating and notification services on small made-up settings and checks
 * what they report and remember. The settings are provided before the app starts, and game state
 * changes then drive the level manager through its start, victory, unload and load steps.
 * Analytics are observed through a debug handler that writes each event to the info log, from
 * which TakeEvents picks them. When the handler is spawned matters, since events sent before it
 * are not seen. Restarts show which answers are kept.
 */
#include "engine/assets/Content.h"
#include "engine/platform/Notifications.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/services/analytics/AnalyticsDebugHandler.h"
#include "framework/services/levels/LevelSettings.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/services/notifications/NotificationManager.h"
#include "framework/services/rating/RatingManager.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Five levels, tagged "0" to "4", which loop from the third; and state changes that show no views.
class Services : public testing::Test {
protected:
    // Static, so that it can be passed to the run below as a plain function and fill in the
    // documents before the services read them.
    static void ProvideSettings() {
        engine::Content::Provide("settings/GameStateSettings.yaml", "type: GameStateSettings");
        engine::Content::Provide("settings/LevelSettings.yaml", R"(
type: LevelSettings
LevelList: {Levels: [{m_levelTag: 0}, {m_levelTag: 1}, {m_levelTag: 2}, {m_levelTag: 3}, {m_levelTag: 4}]}
LoopLevelIndex: 2
LevelStartStates: [{from: LOBBY, to: INGAME}]
LevelVictoryStates: [{from: INGAME, to: VICTORY}]
UnloadLevelStates: [{from: VICTORY, to: LOBBY}]
LoadLevelStates: [{from: LOADING, to: LOBBY}, {from: VICTORY, to: LOBBY}])");
    }
    void ListenToAnalytics() {
        run.Spawn("AnalyticsDebugHandler: {}");
        // Drops what was logged up to here, so that the next TakeEvents starts from an empty log.
        run.TakeInfos();
    }
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events = run.TakeInfos();
        // Keeps the lines that contain " Event " and so leaves out other messages of the handler
        // and the services.
        std::erase_if(events, [](const std::string& line) { return line.find(" Event ") == std::string::npos; });
        return events;
    }

    test::AppRun run{ProvideSettings};
};

TEST_F(Services, LevelsLoopHoweverFarThePlayerGoes) {
    // From index 5 on, the tags repeat over 2, 3 and 4. Index 7 gives 2 + (7 - 2) % 3 = 4, and
    // 3000005 gives 2 + 3000003 % 3 = 2.
    const std::pair<int, const char*> cases[] = {{4, "4"}, {5, "2"}, {7, "4"}, {8, "2"}, {3'000'005, "2"}};
    for (const auto& [index, tag] : cases) EXPECT_EQ(LevelManager().GetLevelForIndex(index)->LevelTag(), tag) << index;
    EXPECT_FALSE(LevelManager().GetLevelForIndex(-1));
}

TEST_F(Services, AVictoryIsReportedAndLoadsTheNextLevel) {
    // The first frame runs before the handler exists, which keeps the launch and session events
    // out of the expected list.
    run.Frames();
    ListenToAnalytics();
    Get<GameStateManager>()->SetState(EGameState::INGAME);
    run.Wait(2.5f);
    Get<GameStateManager>()->SetState(EGameState::VICTORY);
    // Victory moves the index on at once, but the old level stays loaded until the change to LOBBY
    // unloads it and loads the next.
    EXPECT_EQ(LevelManager().CurrentLevelIndex(), 1);
    EXPECT_EQ(LevelManager().CurrentLevel()->LevelTag(), "0");
    Get<GameStateManager>()->SetState(EGameState::LOBBY);
    EXPECT_EQ(LevelManager().CurrentLevel()->LevelTag(), "1");
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("Design Event Levels:Reached:1 with data 0", "Design Event Levels:Started:1",
                    "Progression Event Level_1 with status Start", "Design Event Levels:Duration:1 with data 2",
                    "Design Event Levels:Attempts:1 with data 1", "Progression Event Level_1 with status Complete"));
}

TEST_F(Services, ASessionEndsOnceAndTheHundredthIsNotReported) {
    // The handler is spawned before the first frame here, since the launch event is part of what
    // is expected.
    ListenToAnalytics();
    run.Frames();
    run.Runtime().SetPaused(true);
    // Pausing twice in a row must end the session once.
    run.Runtime().SetPaused(true);
    // With 99 sessions counted, the next resume starts the hundredth. Neither its start nor its
    // end appears among the events.
    Get<AnalyticManager>()->AnalyticsSaveData().SessionAmount = 99;
    run.Runtime().SetPaused(false);
    run.Runtime().SetPaused(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("Design Event GameLaunched", StartsWith("Design Event Session:1:Started"),
                                          StartsWith("Design Event Session:1:Ended")));
}

TEST_F(Services, ThePlayerIsAskedOnlyOnceForNotificationsAndForARating) {
    std::vector<bool> granted;
    std::vector<InitializeRatingResult> ratings;
    // The first start gets the real answers, and the second, after a restart, must find that both
    // questions were already put.
    for (int start = 0; start < 2; ++start) {
        Get<NotificationManager>()->RequestAuthorization([&](bool answer) { granted.push_back(answer); });
        Get<RatingManager>()->InitRateRequest([&](InitializeRatingResult result) { ratings.push_back(result); });
        Get<RatingManager>()->TryNativeRateGame();
        run.Restart();
    }
    EXPECT_THAT(granted, ElementsAre(true, false));
    // The false above means that no new permission was given the second time, not that
    // notifications are off.
    EXPECT_TRUE(Get<NotificationManager>()->NotificationsEnabled());
    EXPECT_THAT(ratings, ElementsAre(InitializeRatingResult::SUCCESS, InitializeRatingResult::NOT_NECESSARY));
}

TEST_F(Services, ANotificationIsCancelledByItsIdAlone) {
    NotificationManager& notifications = *Get<NotificationManager>();
    const std::string id = notifications.ScheduleNotification(engine::DateTime::Now(), {"Title", "Text"});
    // An id that cannot be parsed is logged and leaves the scheduled notification in place.
    notifications.CancelSingleNotification(id + "x");
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("Failed to parse notification id")));
    EXPECT_EQ(engine::Notifications::Scheduled().size(), 1u);
    notifications.CancelSingleNotification(id);
    EXPECT_TRUE(engine::Notifications::Scheduled().empty());
}

}  // namespace
}  // namespace VeskLib
