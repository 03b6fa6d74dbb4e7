/*
 * Plays whole attempts at a level, from the start through kills, falls and revives to victory or
 * the way back to the lobby. KillUntil drives the fight by killing whatever is alive until a
 * condition holds; Fall and GiveUp end an attempt and wait for the matching game state. On top of
 * these the tests check what carries over to a revive, a new attempt or a restart, and what gets
 * reported or requested on the way.
 */
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/merchants/StartLevelTrigger.h"
#include "game/world/sections/Section.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/edition/GameTest.h"
#include "publishing/local/LocalPlatform.h"
#include "support/GameFixture.h"
#include "support/ShippedLevels.h"

namespace game {
namespace {

using namespace Shortcuts;
using enum VeskLib::EGameState;
using testing::Each;

class LevelFlow : public GameFixture {
protected:
    static LevelLogic& Level() { return *Get<LevelLogic>(); }
    static void KillTheLiving() {
        for (ZombieInfo& zombie : Get<CrowdController>()->Zombies()) zombie.Hurt(zombie.Health, &Player());
    }
    // The condition is checked before each round of kills, so nothing more dies once it holds.
    // Otherwise the comma expression kills the living and yields false, which keeps Await going.
    void KillUntil(const std::function<bool()>& isEnough) {
        Await(
            "the kills", [&] { return isEnough() || (KillTheLiving(), false); }, 60);
    }
    void Fall() {
        Player().Die();
        AwaitState(GAMEOVER);
    }
    // The button depends on how the attempt ended: the tests tap "BackToBase" after a second fall
    // and "Continue" after a win.
    void GiveUp(const std::string& button = "GiveUp") {
        Tap(button);
        AwaitState(LOBBY);
        Game().Wait(1);
    }
};

TEST_F(LevelFlow, AWinLeadsToTheNextLevelAndSurvivesARestart) {
    Boot({.level = 1});
    StartLevel();
    EXPECT_TRUE(IsShowing("IngameScreen"));
    EXPECT_FALSE(IsShowing("HomeScreen"));
    KillUntil([] { return State() == VICTORY; });
    EXPECT_EQ(Level().KilledZombies(), Level().TotalZombies());

    Tap("Continue");
    AwaitState(LOBBY);
    EXPECT_TRUE(IsShowing("StartButton"));
    EXPECT_FALSE(IsShowing("IngameScreen"));
    Restart();
    EXPECT_EQ(LevelManager().CurrentLevelIndex(), 2);
}

TEST_F(LevelFlow, OneReviveGoesOnWithTheAttemptAndAFreshOneMeetsTheSameZombies) {
    const int level = test::levels::OrdinaryAfter(test::levels::Bonus());
    // Gold and gem zombies are ruled out so that the lists of the two attempts can be compared.
    Boot({.level = level, .session = {.parameters = {{"GoldZombieSpawnChance", "0"}, {"GemZombieSpawnChance", "0"}}}});
    StartLevel();
    const std::vector<EZombieType> zombies = Level().ZombiesToSpawn();
    KillUntil([] { return Level().KilledZombies() >= 3; });
    Fall();
    const int spawned = Level().SpawnedZombies();
    Game().Wait(2);
    // No zombie may spawn while the player is down.
    EXPECT_EQ(Level().SpawnedZombies(), spawned);

    Tap("Revive");
    AwaitState(INGAME);
    EXPECT_GE(Level().KilledZombies(), 3);
    Await("more zombies", [=] { return Level().SpawnedZombies() > spawned; });
    Fall();
    GiveUp("BackToBase");
    EXPECT_EQ(LevelManager().CurrentLevelIndex(), level);
    // Both falls count, though they belong to one attempt.
    EXPECT_EQ(Get<WorldManager>()->CurrentWorldData().GameOverCount, 2);

    StartLevel();
    EXPECT_EQ(Level().ZombiesToSpawn(), zombies);
    EXPECT_TRUE(Level().CanRevive());
}

TEST_F(LevelFlow, ALastKillWhileThePlayerIsDownWinsOnlyAtTheRevive) {
    Boot({.level = 1});
    StartLevel();
    KillUntil([] { return !Level().HasZombiesLeftToSpawn(); });
    // KillUntil stops without a last round of kills, so zombies may still be alive here. They die
    // just before the player does, with no frame in between in which the win could be noticed.
    KillTheLiving();
    Fall();  // in the same frame
    Game().Wait(2);
    ASSERT_EQ(State(), GAMEOVER);
    Tap("Revive");
    AwaitState(VICTORY);
}

TEST_F(LevelFlow, ALevelThatLosesItsSpawnersStillEnds) {
    Boot({.level = 1});
    StartLevel();
    KillUntil([] { return Level().KilledZombies() >= 2; });
    for (const auto& spawner : engine::Scenes::FindAll<ZombieSpawner>()) spawner->Owner().SetActive(false);
    KillUntil([] { return State() == VICTORY; });
    // Each also accepts an empty list, so this allows the error without demanding it.
    EXPECT_THAT(Game().TakeErrors(), Each("Zombie spawn impossible, spawner pool is empty"));
}

TEST_F(LevelFlow, ARoomThatClosesTheOnlyEntranceTakesOverTheAttack) {
    Boot({.level = test::levels::FirstOfWorld("worlds/fortress")});
    StartLevel();
    // Taken before the room is built, as the change of entrance must not alter the number of
    // zombies to kill.
    const int total = Level().TotalZombies();
    KillUntil([] { return Level().KilledZombies() >= 2; });
    Section::Find("Z6-4")->UnlockSection();
    KillUntil([] { return State() == VICTORY; });
    EXPECT_EQ(Level().KilledZombies(), total);
}

TEST_F(LevelFlow, GoldComesBeforeGemsAndEachWaitsForItsCooldown) {
    Boot({.level = 5,
          .session = {.parameters = {{"GoldZombieSpawnChance", "2"},
                                     {"GemZombieSpawnChance", "2"},
                                     {"GoldZombieFirstLevel", "6"},
                                     {"GemZombieFirstLevel", "6"},
                                     {"GoldZombieFirstCooldown", "1000"},
                                     {"GemZombieFirstCooldown", "1000"},
                                     {"GoldZombieCooldown", "1000"},
                                     {"GemZombieCooldown", "1000"}}}});
    // Every attempt ends in defeat, so the next one is played at the same level and only the
    // cooldowns differ.
    const auto treasuresOfAnAttempt = [this] {
        StartLevel();
        const std::pair found{std::ranges::count(Level().ZombiesToSpawn(), EZombieType::GOLD),
                              std::ranges::count(Level().ZombiesToSpawn(), EZombieType::GEM)};
        Fall();
        GiveUp();
        return found;
    };
    // Both first cooldowns still run here. Once the clock has moved past their 1000 seconds both
    // kinds are due, yet only gold appears; the next attempt brings the gem, as gold is cooling
    // down again, and the last finds both waiting.
    EXPECT_THAT(treasuresOfAnAttempt(), testing::Pair(0, 0));
    Game().MoveClock(1001);
    EXPECT_THAT(treasuresOfAnAttempt(), testing::Pair(1, 0));
    EXPECT_THAT(treasuresOfAnAttempt(), testing::Pair(0, 1));
    EXPECT_THAT(treasuresOfAnAttempt(), testing::Pair(0, 0));
}

TEST_F(LevelFlow, ALevelIsReportedAlikeWhetherStartedByTheButtonOrOnTheFloorCircle) {
    const int level = test::levels::OrdinaryAfter(test::levels::Bonus());
    Boot({.level = level});
    // Reports count levels from one, while the index counts from zero.
    const std::string number = std::to_string(level + 1);
    std::vector<std::string> reports;
    // Declared after the reports and therefore destroyed before them, as the handler writes into
    // them by reference.
    struct Listener : engine::Tracked {
    } listener;
    engine::Log::OnMessage().Add(&listener, [&](const engine::LogMessage& message) {
        if (message.text.starts_with("=======> Level_") ||
            message.text.starts_with("=======> CustomEvent self_inGame")) {
            reports.push_back(message.text);
        }
    });
    // Each attempt ends after a revive, whose flag must not reach the next one.
    for (const bool onTheCircle : {true, false, true}) {
        SCOPED_TRACE(onTheCircle ? "on the floor circle" : "by the button");
        reports.clear();
        if (onTheCircle) {
            Player().Teleport(engine::Scenes::FindFirst<StartLevelTrigger>()->Position());
            AwaitState(INGAME);
        } else {
            StartLevel();
        }
        Fall();
        Tap("Revive");
        AwaitState(INGAME);
        Fall();
        GiveUp("BackToBase");
        // A revive brings no second Level_Enter, but each fall is reported, first with revive:0
        // and then with revive:1. The following attempts must start from revive:0 again.
        EXPECT_THAT(reports,
                    testing::ElementsAre(
                        "=======> Level_Enter " + number, "=======> Level_Fail " + number,
                        "=======> CustomEvent self_inGame - level:" + number + ",complete:0,try_weapon:0,revive:0",
                        "=======> Level_Fail " + number,
                        "=======> CustomEvent self_inGame - level:" + number + ",complete:0,try_weapon:0,revive:1"));
    }
}

TEST_F(LevelFlow, AResultsInterstitialOpensOnceOnATimerOrOnLeavingByChannel) {
    Boot({.level = 2});
    std::vector<std::string> opened;
    // Refusing every ad keeps any from opening, so the list records requests alone, and just the
    // two kinds that belong to the results.
    Relay::LocalPlatform::Current().script.isAdAllowedAtLevel = [&](const std::string& name, int) {
        if (name == "game_win" || name == "restart_game") opened.push_back(name);
        return false;
    };
    for (const bool isOppo : {true, false}) {
        Relay::GameTest::Switches().isOppoChanel = isOppo;
        for (const bool wins : {false, true}) {
            SCOPED_TRACE(testing::Message() << "channel switch " << isOppo << ", won " << wins);
            opened.clear();
            GameStateManager()->SetState(INGAME);
            AwaitState(INGAME);
            wins ? KillUntil([] { return State() == VICTORY; }) : Fall();
            Game().Wait(5);
            // With the switch on, the request comes by itself during the wait, and leaving must
            // not add another. With it off, the list stays empty until the button is tapped.
            // Either way exactly one entry remains.
            EXPECT_EQ(opened.size(), isOppo ? 1u : 0u);
            GiveUp(wins ? "Continue" : "GiveUp");
            EXPECT_THAT(opened, testing::ElementsAre(wins ? "game_win" : "restart_game"));
        }
    }
    Game().Quit();  // while `opened` still exists
}

}  // namespace
}  // namespace game
