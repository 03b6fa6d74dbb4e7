#include "game/combat/crowd/ZombieSpawner.h"
#include "game/world/navigation/Room.h"
#include "game/world/sections/Section.h"
#include "support/YardFixture.h"

namespace game {
namespace {
using namespace engine;
using namespace Shortcuts;

class LateWorldsTest : public YardFixture {
protected:
    static constexpr int kRooftopsLevel = 55, kFortressLevel = 72;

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
    Boot({.level = kRooftopsLevel});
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

TEST_F(LateWorldsTest, ThreeHundredZombiesFindRoomInTheFortress) {
    Boot({.level = kFortressLevel});
    BuildRooms();
    StartEmptyLevel();
    Player().Teleport(World().FindDescendant("Throne room")->Position());
    SendToEveryBarricade(300);
    Await(
        "the crowd", [] { return ZombiesWithin(25) >= 295; }, 90);
}

}  // namespace
}  // namespace game
