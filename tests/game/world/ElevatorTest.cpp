/*
 * Rides the elevator between the yard and the loft, in the lobby and during a level, and disturbs
 * the ride with damage, a busy screen, state changes and the arena. BuyLoft has to come first for
 * a ride to happen. Enter walks the player in by a drag, StepIn stops at the very start of a ride,
 * and ExpectOutAt checks the arrival. Tokens on the player mark the ride's phases, and the tests
 * check that they are gone afterwards.
 */
#include "game/world/elevator/Elevator.h"

#include "framework/core/transitions/ScreenTransitionHandler.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/sections/Section.h"
#include "support/ShippedLevels.h"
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
    // Returns as soon as the player turns immortal, so any other immortality token must be gone
    // before the call.
    void StepIn(Vec3 lift) {
        Player().Teleport(lift - kForward * 0.6f);
        Await("the ride", [] { return Player().IsImmortal.HasToken(); });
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
    // Without the loft the player must be held up in front of the lift, short of z = 5.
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

    // A second ride in the same level must not start, so the player stays near the loft's lift
    // until the lobby unlocks it.
    Enter(kLoftLift);
    Game().Wait(4);
    EXPECT_LT(Distance(Player().Position(), kLoftLift), 3);
    ReturnToLobby();
    EXPECT_FALSE(InWorld<Elevator>()->IsLocked());
}

TEST_F(ElevatorTest, ARiderIsNotHurtAndComesOutOnceThoughTheLevelIsWonOnTheWay) {
    BootYard();
    BuyLoft();
    StartEmptyLevel();
    // With this token left on, the blows below would prove nothing about the ride's own
    // protection.
    Player().IsImmortal.RemoveToken(&Crowd());
    StepIn(kYardLift);
    Player().TakeDamage(1e6f);
    Await("the descent", [] { return Player().PreventMove.HasToken(); });
    Player().TakeDamage(1e6f);
    ASSERT_FALSE(Player().IsDead);

    for (const auto state : {VeskLib::EGameState::VICTORY, VeskLib::EGameState::LOBBY}) {
        GameStateManager()->SetState(state);
        AwaitState(state);
    }
    ExpectOutAt(kLoftLift);
    EXPECT_FALSE(Player().IsImmortal.HasToken());
    Enter(kLoftLift);
    ExpectOutAt(kYardLift);
}

TEST_F(ElevatorTest, TheArenaTakesThePlayerOutOfARide) {
    BootYard({.level = test::levels::Bonus()});
    BuyLoft();
    Get<LevelLogic>()->ForceSetLevelBonus(true);
    StepIn(kYardLift);
    const auto isCovered = [] { return Get<VeskLib::ScreenTransitionHandler>()->IsVisible(); };
    Await("the ride's transition", isCovered);
    Await("its end", std::not_fn(isCovered));
    // The screen is clear again but the ride still holds the player, which is the moment at which
    // the arena has to take over.
    ASSERT_TRUE(Player().PreventMove.HasToken());
    Get<BonusLevelManager>()->LoadBonusLevel();
    AwaitState(VeskLib::EGameState::INGAME);
    const Vec3 arena = Player().Position();
    Game().Wait(3);
    // A ride that carried on would drag the player back out of the arena within these seconds.
    EXPECT_LT(Distance(Player().Position(), arena), 1);
    EXPECT_GT(Distance(arena, kLoftLift), 20);
    EXPECT_FALSE(Player().PreventMove.HasToken() || Player().PreventShoot.HasToken() || Player().IsImmortal.HasToken());
}

}  // namespace
}  // namespace game
