#include "game/world/elevator/Elevator.h"

#include "framework/core/transitions/ScreenTransitionHandler.h"
#include "game/world/sections/Section.h"
#include "support/YardFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;

class ElevatorTest : public YardFixture {
protected:
    static constexpr Vec3 kYardLift{5, 0, 6}, kLoftLift{18, 0, 8};

    void BuyLoft() {
        Section::Find("yard-loft")->UnlockSection();
        Game().Wait(2);
    }
    void Enter(Vec3 lift) {
        Player().Teleport(lift - kForward * 2.5f);
        Game().Drag({0.5f, 0.3f}, {0.5f, 0.5f}, 1);
    }
    void ExpectOutAt(Vec3 lift) {
        Game().Wait(5);
        EXPECT_LT(Distance(Player().Position(), lift - kForward * 2.5f), 0.6f);
        EXPECT_FALSE(Player().PreventMove.HasToken());
    }
};

TEST_F(ElevatorTest, OpensWithTheOtherFloorAndRunsBothWaysInTheLobby) {
    BootYard();
    Enter(kYardLift);
    Game().Wait(3);
    EXPECT_LT(Distance(Player().Position(), kYardLift), 3);
    EXPECT_LT(Player().Position().z, kYardLift.z - 1);

    BuyLoft();
    Enter(kYardLift);
    ExpectOutAt(kLoftLift);
    Enter(kLoftLift);
    ExpectOutAt(kYardLift);
    EXPECT_FALSE(Player().PreventShoot.HasToken());
}

TEST_F(ElevatorTest, RunsOnceALevelEvenIfTheScreenIsBusy) {
    BootYard();
    BuyLoft();
    StartEmptyLevel();
    Get<VeskLib::ScreenTransitionHandler>()->Show(0, 0, 4, kWhite);
    Game().Frames(5);
    Enter(kYardLift);
    ExpectOutAt(kLoftLift);

    Enter(kLoftLift);
    Game().Wait(4);
    EXPECT_LT(Distance(Player().Position(), kLoftLift), 3);
    ReturnToLobby();
    EXPECT_FALSE(InWorld<Elevator>()->IsLocked());
}

}  // namespace
}  // namespace game
