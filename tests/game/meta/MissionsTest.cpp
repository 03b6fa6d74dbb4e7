/*
 * Checks how missions and achievements count progress, which ones may start, how finished ones are
 * replaced after a wait and how the screens pay them out. Counting is tested on handlers that
 * Track builds from JSON and starts by hand, beside the missions the game runs itself. The tests
 * of the queue work on the save's active missions and waiting times, and move the clock to make a
 * place fall due. Content lists are edited in place, so the running game sees the change.
 */
#include <set>

#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Json.h"
#include "framework/parameters/ParameterValue.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/drone/Drone.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/sections/Section.h"
#include "game/world/traps/SpikeTrap.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "support/MetaFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using testing::ElementsAre;

class MissionsTest : public MetaFixture {
protected:
    /// A handler of that kind, with further fields as JSON.
    static std::shared_ptr<MissionHandler> Make(const std::string& kind, int goal, const std::string& fields = "") {
        std::shared_ptr<MissionHandler> handler;
        // The doubled braces are fmt's escapes: Make("KillZombie", 9) reads {"type":
        // "MissionHandlerKillZombie", "m_goal": 9}. The type name picks the handler class, and
        // fields are added after the goal.
        const std::string json = fmt::format(R"({{"type": "MissionHandler{}", "m_goal": {}{}{}}})", kind, goal,
                                             fields.empty() ? "" : ", ", fields);
        Codec<decltype(handler)>::Read(handler, ParseJson(json), {});
        return handler->Clone();
    }
    // Setup has to come before StartTracking, as it hands over the record that progress is counted
    // in. A progress above zero stands for a mission restored from a save.
    std::shared_ptr<MissionHandler> Track(const std::string& kind, int goal, const std::string& fields = "",
                                          int progress = 0) {
        const auto handler = Make(kind, goal, fields);
        handler->Setup(m_definition, std::make_shared<MissionData>(MissionData{.Progress = progress}));
        handler->StartTracking();
        return handler;
    }
    static std::vector<int> ProgressOf(const std::vector<std::shared_ptr<MissionHandler>>& handlers) {
        std::vector<int> progress;
        for (const auto& handler : handlers) progress.push_back(handler->MissionData().Progress);
        return progress;
    }
    // Returns the loaded list itself and no copy, so a test that changes it changes what the game
    // will offer next.
    static MissionList& List(const std::string& name) { return *Content::Load<MissionList>("missions/" + name); }
    static std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const auto& record : Save().ActiveMissions) ids.push_back(record->MissionId);
        return ids;
    }
    /// Answers how many minutes its place then waits.
    static int FinishFirst() {
        Missions().FinishQuest(*Missions().Handlers().front());
        // The newest wait stands at the back of the list. Rounding to minutes hides the moments
        // that passed since it was set.
        return RoundToInt((Save().NextMissionTimes.back() - DateTime::Now()).TotalMinutes());
    }

    // A member, so that it outlives the handlers' Setup for the whole test.
    MissionDefinition m_definition;
};

TEST_F(MissionsTest, KillsCountByKindAndKiller) {
    BootMeta();
    const std::vector handlers{Track("KillZombie", 9),
                               Track("KillSpecificZombie", 9, R"("m_zombieType": "FAST")"),
                               Track("KillZombieByDrone", 9),
                               Track("KillZombieByTrap", 9),
                               Track("KillZombieWeapon", 9, R"("m_weaponType": "RIFLE")"),
                               Track("KillZombieWeapon", 9, R"("m_weaponType": "SHOTGUN")"),
                               Track("KillZombieInArena", 9)};
    const auto kill = [](EZombieType type, IZombieKiller* killer) {
        // The event is raised directly with a made-up zombie, so no crowd or level is needed.
        ZombieInfo zombie(Object::Create("Zombie"), type);
        Get<CrowdController>()->OnZombieKilledEvent(zombie, killer);
    };
    Drone drone;
    SpikeTrap trap;
    kill(EZombieType::FAST, nullptr);
    kill(EZombieType::NORMAL, &Player());
    for (int i = 0; i < 2; ++i) kill(EZombieType::FAST, &drone);
    for (int i = 0; i < 4; ++i) kill(EZombieType::FAT, &trap);
    // All 1 + 1 + 2 + 4 kills count for the plain mission and the 1 + 2 fast ones for the kind.
    // The player's single kill goes to the rifle in hand, so the shotgun has none, and the arena
    // has none either.
    EXPECT_THAT(ProgressOf(handlers), ElementsAre(8, 3, 2, 4, 1, 0, 0));

    // A stopped handler keeps its 8 while the one for fast zombies goes on to 4.
    handlers[0]->StopTracking();
    kill(EZombieType::FAST, nullptr);
    EXPECT_THAT(ProgressOf(handlers), ElementsAre(8, 4, 2, 4, 1, 0, 0));
}

TEST_F(MissionsTest, AWonLevelAndWorkInTheBaseCount) {
    Boot();
    const std::vector handlers{Track("FinishLevel", 3),
                               Track("FinishArenaWaves", 3),
                               Track("Upgrade", 3, R"("m_upgradeType": "DAMAGE")"),
                               Track("UnlockWeapon", 3, R"("m_anyWeapon": true)"),
                               Track("UnlockWeapon", 1, R"("m_weaponType": "KATANA")"),
                               Track("RepairBarricade", 3),
                               Track("UnlockSection", 3)};
    // With a goal of 1, its progress must still run on to the full kill count of the level.
    const auto kills = Track("KillZombie", 1);
    for (int i = 0; i < 2; ++i) Get<UpgradeSystem>()->Upgrade(EUpgradeType::DAMAGE, true);
    Get<UpgradeSystem>()->Upgrade(EUpgradeType::FIRE_RATE, true);
    Get<WeaponManager>()->UnlockWeapon(WeaponType::UZI);
    Get<BarricadeManager>()->OnRepairBarricade(*Scenes::FindFirst<Barricade>());
    Player().OnUnlockSection(*Section::AllSections->begin()->second);
    StartLevel();
    AwaitState(VeskLib::EGameState::VICTORY, 180);
    // The FIRE_RATE upgrade does not count for DAMAGE, which stays at 2, and the UZI counts for
    // any weapon but not for the KATANA.
    EXPECT_THAT(ProgressOf(handlers), ElementsAre(1, 0, 2, 1, 0, 1, 1));
    EXPECT_EQ(kills->MissionData().Progress, Save().KillCount);
}

TEST_F(MissionsTest, AWorldIsFinishedByTheVictoryOnItsLastLevel) {
    Boot({.level = 3,
          .session = {.parameters = {{"UseBase2Alternative", "false"}},
                      .assetFolders = {Build::SourceFolder() / "tests/assets/three_worlds"}}});
    // The world manager puts it in the second world's place.
    const std::string world = R"("m_targetWorld": "worlds/roadhouse")";
    // The goal of 5 plays no part in this kind: a single victory on the world's last level
    // finishes it.
    const auto mission = Track("FinishWorld", 5, world);
    EXPECT_TRUE(mission->CanStartQuest());
    StartLevel();
    EXPECT_FALSE(mission->IsFinished());
    // The state is set by hand, so the level need not be played to its end.
    GameStateManager()->SetState(VeskLib::EGameState::VICTORY);
    AwaitState(VeskLib::EGameState::VICTORY);
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_FALSE(mission->CanStartQuest());
    // A mission set up only after the world was won is finished at once.
    EXPECT_TRUE(Track("FinishWorld", 5, world)->IsFinished());
}

TEST_F(MissionsTest, AnArenaCountsButNotTheLevelPlayedInItsPlace) {
    Boot({.level = 3});
    const std::vector handlers{Track("EnterArena", 9), Track("FinishArenaWaves", 9), Track("KillZombieInArena", 9),
                               Track("FinishLevel", 9)};
    // Forces the offer of an arena, which the player accepts here and turns down in the second
    // half.
    Get<LevelLogic>()->ForceSetLevelBonus(true);
    Tap("Start");
    Game().Wait(1);
    Tap("EnterArena");
    AwaitState(VeskLib::EGameState::VICTORY, 180);
    Tap("BonusLevelRecap/Claim");
    AwaitState(VeskLib::EGameState::LOBBY);
    const int waves = Get<BonusLevelManager>()->WaveCount(), kills = Save().ArenaKillCount;
    EXPECT_GT(kills, 0);
    // The victory in the arena also counts as a finished level.
    EXPECT_THAT(ProgressOf(handlers), ElementsAre(1, waves, kills, 1));

    Game().Wait(2);
    Get<LevelLogic>()->ForceSetLevelBonus(true);
    Tap("Start");
    Game().Wait(1);
    Tap("NoThanks");
    // At least one kill has to fall in the ordinary level; otherwise an unchanged count of arena
    // kills would prove nothing.
    const int lifetimeKills = Save().KillCount;
    Await(
        "a kill", [&] { return Save().KillCount > lifetimeKills; }, 60);
    GameStateManager()->SetState(VeskLib::EGameState::VICTORY);
    AwaitState(VeskLib::EGameState::VICTORY);
    // Only the finished level is added; the arena's figures are still those of the first half.
    EXPECT_THAT(ProgressOf(handlers), ElementsAre(1, waves, kills, 2));
}

TEST_F(MissionsTest, AMissionThatCannotBeDoneIsRefused) {
    BootMeta();
    const int room = Get<UpgradeSystem>()->GetUpgradeMaxLevel(EUpgradeType::DAMAGE);
    // Level 3 is a weapon's top and RIFLE is the default of m_weaponType, so an upgrade mission
    // without fields has nothing left to ask for. With m_anyWeapon the other weapons still offer
    // room.
    Save().AllWeaponData[WeaponType::RIFLE].Level = 3;
    struct Case {
        const char* kind;
        int goal;
        const char* fields;
        bool canStart;
    };
    // The pairs sit on both sides of a limit: room - 1 damage upgrades can still be bought at the
    // start, room cannot, and there are fewer than 100 sections to unlock. The RIFLE is already
    // unlocked, and the KATANA is not there to kill with.
    for (const Case& c : std::initializer_list<Case>{{"Upgrade", room - 1, "", true},
                                                     {"Upgrade", room, "", false},
                                                     {"UnlockSection", 1, "", true},
                                                     {"UnlockSection", 100, "", false},
                                                     {"KillZombieWeapon", 1, R"("m_weaponType": "KATANA")", false},
                                                     {"UnlockWeapon", 1, "", false},
                                                     {"UnlockWeapon", 1, R"("m_anyWeapon": true)", true},
                                                     {"UpgradeWeapon", 1, "", false},
                                                     {"UpgradeWeapon", 1, R"("m_anyWeapon": true)", true}}) {
        EXPECT_EQ(Make(c.kind, c.goal, c.fields)->CanStartQuest(), c.canStart) << c.kind << c.goal << c.fields;
    }
}

TEST_F(MissionsTest, AWeaponMissionAsksOnlyForTheUpgradesThatAreLeft) {
    BootMeta();
    Save().AllWeaponData[WeaponType::RIFLE].Level = 2;
    // From level 2 to the top at 3 there is one upgrade left, so a goal of 3 shrinks to 1.
    EXPECT_EQ(Track("UpgradeWeapon", 3)->Goal(), 1);
    EXPECT_EQ(Track("UpgradeWeapon", 3, R"("m_anyWeapon": true)")->Goal(), 3);
    // The two upgrades already counted are added to the one that is left, 2 + 1 = 3; without them
    // a restored mission would shrink below its own progress.
    EXPECT_EQ(Track("UpgradeWeapon", 3, "", 2)->Goal(), 3) << "restored with two of its upgrades done";
}

TEST_F(MissionsTest, PlacesWaitEverLongerAndSkipWhatCannotStart) {
    BootMeta();
    auto& story = List("story").MissionDefinitions;
    auto& repeatable = List("repeatable").MissionDefinitions;
    EXPECT_THAT(ActiveIds(), ElementsAre(story[0].UniqueId, story[1].UniqueId, story[2].UniqueId));
    // Each mission finished on the same day waits longer for its successor: 5 minutes, an hour,
    // then six hours.
    EXPECT_THAT((std::vector{FinishFirst(), FinishFirst(), FinishFirst()}), ElementsAre(5, 60, 360));

    // The next story mission in line is made impossible, so the queue has to pass over it and go
    // on with the repeatable ones, which are cut to two to make the order easy to follow.
    story.back().Type = Make("UnlockSection", 100);
    repeatable.resize(2);
    Save().MissionIndex = static_cast<int>(story.size()) - 1;
    // After 61 minutes the waits of 5 and 60 are over and the one of 360 is not, so two places
    // fill.
    Game().MoveClock(61 * kMinute);
    Game().Frames();
    EXPECT_THAT(ActiveIds(), ElementsAre(repeatable[0].UniqueId, repeatable[1].UniqueId));
    // The list of waits has run out, so its last entry is used again.
    EXPECT_EQ(FinishFirst(), 360);
    // 61 + 300 minutes end the first wait of 360, while the second has an hour to go. One place
    // fills, and with only two repeatable missions the turn comes back to the first.
    Game().MoveClock(5 * kHour);
    Game().Frames();
    EXPECT_EQ(ActiveIds().back(), repeatable[0].UniqueId);

    // A later start drops a mission that is no longer listed, refills its place and shortens the waits again.
    Save().ActiveMissions.front()->MissionId = "withdrawn";
    // The progress marks this record, so that it can be recognised after the restart, when it has
    // moved to the front.
    Save().ActiveMissions.back()->Progress = 7;
    Game().MoveClock(kDay);
    Restart();
    ASSERT_EQ(ActiveIds().size(), 3u);
    EXPECT_EQ(Missions().Handlers().front()->MissionData().Progress, 7);
    EXPECT_EQ(FinishFirst(), 5);
}

TEST_F(MissionsTest, EmptyListsGiveNoWaitAndNoMission) {
    BootMeta();
    GameParameters().DailyMissionCooldown.SetValue("DailyMissionCooldown", std::vector<int>(), false);
    List("repeatable").MissionDefinitions.clear();
    // An index far beyond the story leaves only the repeatable list to draw from, and that is
    // empty.
    Save().MissionIndex = 1000;
    EXPECT_EQ(FinishFirst(), 0);
    Game().Frames(2);
    // The freed place is due at once, but with nothing to put there it stays empty.
    EXPECT_EQ(ActiveIds().size(), 2u);
}

TEST_F(MissionsTest, AchievementsCountThePastAndKeepWithdrawnRecords) {
    // The save is filled before the game starts, because achievements take over past counts while
    // booting.
    BootMeta({.prepare = [](GameSaveData& save) {
        save.KillCount = 400;
        save.AchievementsData["withdrawn"] = std::make_shared<MissionData>();
    }});
    EXPECT_EQ(Save().AchievementsData.at("kills_1000")->Progress, 400);
    EXPECT_EQ(Save().AchievementsData.at("world_3")->Progress, 0);
    EXPECT_TRUE(Get<AchievementList>()->GetAchievementDefinition("kills_1000"));
    EXPECT_FALSE(Get<AchievementList>()->GetAchievementDefinition("withdrawn"));
    EXPECT_TRUE(IsLit("OpenAchievements"));
    Open("OpenAchievements", "AchievementScreen");
    // A record without a definition is not shown but has to outlast both the start and the screen.
    EXPECT_TRUE(Save().AchievementsData.contains("withdrawn"));
}

TEST_F(MissionsTest, TheScreenTakesANewMissionInPlaceOfAClaimedOne) {
    BootMeta();
    for (const auto& handler : Missions().Handlers()) Complete(*handler);
    Open("OpenMissions", "MissionScreen");
    Claim("MissionScreen/Collect");
    Tap("MissionScreen/Skip");
    // The video ends the wait of the claimed mission, which brings the count back to three.
    Await("the video's reward", [] { return Save().ActiveMissions.size() == 3; });

    // This one falls due before the screen has noticed the claim.
    FinishFirst();
    Missions().GenerateNewQuest();
    // With no waiting times left, no further mission falls due while the three are being claimed.
    Save().NextMissionTimes.clear();
    for (const auto& handler : Missions().Handlers()) Complete(*handler);
    Close("MissionScreen");
    Open("OpenMissions", "MissionScreen");
    for (int i = 0; i < 3; ++i) Claim("MissionScreen/Collect");
    EXPECT_TRUE(Save().ActiveMissions.empty());
}

TEST_F(MissionsTest, TheButtonWaitsForItsLevel) {
    // One level short of the first with missions, the achievements are already open.
    Boot({.level = test::levels::FirstWithMissions() - 1});
    Game().Wait(1);
    EXPECT_TRUE(playtest::CanTap("OpenAchievements"));
    EXPECT_FALSE(playtest::CanTap("OpenMissions"));
}

TEST_F(MissionsTest, ShippedMissionsHaveUniqueIdsTextsAndIcons) {
    BootMeta();
    std::set<std::string> ids, kinds;
    for (const auto* list : {&List("story").MissionDefinitions, &List("repeatable").MissionDefinitions,
                             &Get<AchievementList>()->AchievementsDefinitions}) {
        for (const MissionDefinition& definition : *list) {
            EXPECT_TRUE(ids.insert(definition.UniqueId).second) << definition.UniqueId;
            // A brace left in the text would be a placeholder that no value was filled into.
            EXPECT_THAT(definition.Type->GetDescription(), testing::Not(testing::HasSubstr("{")));
            const RewardIcon icon = definition.Reward->GetIcon();
            EXPECT_TRUE(icon.sprite || icon.texture) << definition.UniqueId;
            // typeid on the dereferenced pointer gives the actual class, so handlers and rewards
            // of different kinds are told apart in one set.
            kinds.insert({typeid(*definition.Type).name(), typeid(*definition.Reward).name()});
        }
    }
    // A new kind of handler or reward raises this sum and needs a shipped mission or achievement
    // that uses it.
    EXPECT_EQ(kinds.size(), 15u + 5u) << "every kind of handler and of reward is in use";
}

}  // namespace
}  // namespace game
