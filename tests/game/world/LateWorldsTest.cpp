#include <algorithm>

#include "game/combat/crowd/ZombieSpawner.h"
#include "game/world/navigation/Room.h"
#include "game/world/sections/Section.h"
#include "game/world/sections/SectionUnlockerTrigger.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Hands.h"
#include "support/ShippedLevels.h"
#include "support/YardFixture.h"

namespace game {
namespace {
using namespace engine;
using namespace Shortcuts;

class LateWorldsTest : public YardFixture {
protected:
    static Object& World() { return Get<WorldManager>()->CurrentWorldInstance()->Owner(); }

    /// Without traps and guards, so that every zombie lives.
    void BuildRooms() {
        for (const auto& section : World().GetComponentsInChildren<Section>(Search::IncludeInactive)) {
            if (section->Owner().GetComponentInChildren<Room>(Search::IncludeInactive)) section->UnlockSection();
        }
        Game().Wait(2);
    }
    void SendToEveryBarricade(int zombies) {
        const auto spawners = World().GetComponentsInChildren<ZombieSpawner>();
        for (int i = 0; i < zombies; ++i) {
            spawners[std::size_t(i) % spawners.size()]->SpawnZombie(EZombieType::NORMAL);
            for (ZombieInfo& zombie : Crowd().Zombies()) zombie.Health = zombie.MaxHealth = 1e9f;  // against the drone
            Game().Frames(2);
        }
    }
    static int ZombiesWithin(float distance) {
        int count = 0;
        for (const ZombieInfo& zombie : Crowd().Zombies()) {
            count += !zombie.CurrentRooms.empty() && Distance(zombie.Position(), Player().Position()) < distance;
        }
        return count;
    }
};

TEST_F(LateWorldsTest, ZombiesFollowOverTheBridgeWhenThePlayerTakesTheElevator) {
    Boot({.level = test::levels::FirstOfWorld("worlds/rooftops")});
    BuildRooms();
    Restart();
    StartEmptyLevel();
    Player().Teleport(World().FindDescendant("Lobby elevator")->Position() - kForward * 2.5f);
    SendToEveryBarricade(24);

    Game().Drag({0.5f, 0.3f}, {0.5f, 0.5f}, 1);
    Game().Wait(5);
    ASSERT_LT(Distance(Player().Position(), World().FindDescendant("Penthouse elevator")->Position()), 3.5f);
    Await(
        "every zombie", [] { return ZombiesWithin(5) == 24; }, 90);
}

// Between the arcade guard's nest and the corner of the walls there is just room for the player.
TEST_F(LateWorldsTest, TheBotFindsTheNarrowWayOutOfTheCornerBehindAGuardButNoneThroughAWall) {
    Boot({.level = test::levels::FirstOfWorld("worlds/rooftops"), .prepare = [](GameSaveData& save) {
              for (const char* id : {"Z5-3", "Z5-guard-arcade"}) save.SectionData[id].Unlocked = true;
          }});
    const Object& guard = Section::Find("Z5-guard-arcade")->Owner();
    const Vec3 circle = guard.FindDescendant("Post")->Position();
    const Vec3 nest = guard.FindDescendant("Nest")->Position();
    playtest::Hands hands(Game());

    Player().Teleport(nest + Vec3(-1.4f, 0, -1.3f));  // in the corner
    Game().Wait(0.5);
    EXPECT_NO_THROW(hands.GoTo(playtest::OnGround(circle)));
    EXPECT_LT(Distance(Player().Position(), circle), 0.3f);

    Player().Teleport(nest + Vec3(-2.6f, 0, -1.3f));  // out of doors, beyond the wall
    Game().Wait(0.5);
    EXPECT_THROW(hands.GoTo(playtest::OnGround(circle)), playtest::Interruption);
}

// The campfire, its two logs and the pumpkins fence off a strip along the fireside's back wall. The gaps between the
// fire and the logs are just the player's width; the way out runs along the wall and past the far log, where the
// half-metre cells find no room, some five metres from the pumpkins.
TEST_F(LateWorldsTest, TheBotFindsTheLongWayOutOfTheStripBehindTheCampfire) {
    Boot({.level = test::levels::FirstOfWorld(1),
          .prepare =
              [](GameSaveData& save) {
                  for (const char* id : {"Z2b-2", "Z2b-3", "Z2b-5"}) save.SectionData[id].Unlocked = true;
              },
          .session = {.parameters = {{"UseBase2Alternative", "true"}}}});
    const Object& fireside = Section::Find("Z2b-5")->Owner();
    const Vec3 pumpkins = fireside.FindDescendant("pumpkins")->Position();
    playtest::Hands hands(Game());

    Player().Teleport(pumpkins + Vec3(-1.1f, 0, -0.4f));  // between the pumpkins and the near log
    Game().Wait(0.5);
    EXPECT_NO_THROW(hands.GoTo(playtest::OnGround(fireside.Position())));
    EXPECT_LT(Distance(Player().Position(), fireside.Position()), 0.3f);
}

/// A level of the first world with the kitchen and the workshop built, so that the one build circle left, the
/// garden's, stands in the workshop. The player stands in the margin that the bot keeps round it.
class BuildCircleMarginTest : public LateWorldsTest {
protected:
    static constexpr float kMargin = 1.7f;  // metres round a build circle

    void SetUp() override {
        Boot({.level = 2, .prepare = [](GameSaveData& save) {
                  for (const char* id : {"Z1-2", "Z1-3"}) save.SectionData[id].Unlocked = true;
              }});
        const auto circles = Scenes::FindAll<SectionUnlockerTrigger>();
        ASSERT_EQ(circles.size(), 1u);
        m_circle = circles.front()->Owner().Position();
        StartEmptyLevel();
    }
    void PutPlayerInTheMargin() {
        Player().Teleport(m_circle + Vec3(1.2f, 0, -0.8f));
        Game().Wait(0.5);
    }

    Vec3 m_circle;
};

// The margin reaches over the straight way to the kitchen's door. Going for the last zombie, wedged by the kitchen's
// table and stool, the bot may clip that margin, and must walk on out of it rather than turn back.
TEST_F(BuildCircleMarginTest, TheBotWalksOnOutOfItToTheLastZombie) {
    const Vec3 table = Section::Find("Z1-2")->Owner().FindDescendant("table")->Position();
    Player().PreventShoot.RemoveToken(&Crowd());
    const Ref<ZombieInfo> zombie = SpawnStanding(table.x - 0.3f, table.z + 0.9f);
    PutPlayerInTheMargin();

    playtest::Bot bot(Game());
    const Vec3 there = zombie->Position();
    const float start = Distance(Player().Position(), there);
    float farthest = start;
    for (const double end = Game().SimulatedSeconds() + 10;
         ZombieInfo::IsAlive(zombie.Get()) && Game().SimulatedSeconds() < end;) {
        farthest = std::max(farthest, Distance(Player().Position(), there));
        bot.Step();
    }
    const Vec3 player = Player().Position();
    EXPECT_FALSE(ZombieInfo::IsAlive(zombie.Get())) << "the player is at " << player.x << " " << player.z;
    EXPECT_LT(farthest, start + 0.5f) << "the bot turned back from " << start << " m to " << farthest << " m away";
}

// A zombie in the workshop, in sight but not close, is no reason to stay in the margin to shoot it.
TEST_F(BuildCircleMarginTest, TheBotLeavesItThoughAZombieIsInSight) {
    SpawnStanding(m_circle.x + 6, m_circle.z + 3);  // it lives, for the player doesn't shoot
    PutPlayerInTheMargin();
    ASSERT_TRUE(Player().CurrentInfo());

    playtest::Bot bot(Game());
    for (const double end = Game().SimulatedSeconds() + 3;
         Distance(Player().Position(), m_circle) < kMargin && Game().SimulatedSeconds() < end;) {
        bot.Step();
    }
    EXPECT_GE(Distance(Player().Position(), m_circle), kMargin);
}

TEST_F(LateWorldsTest, ThreeHundredZombiesFindRoomInTheFortress) {
    Boot({.level = test::levels::FirstOfWorld("worlds/fortress")});
    BuildRooms();
    StartEmptyLevel();
    Player().Teleport(World().FindDescendant("Throne room")->Position());
    SendToEveryBarricade(300);
    Await(
        "the crowd", [] { return ZombiesWithin(25) >= 295; }, 90);
}

}  // namespace
}  // namespace game
