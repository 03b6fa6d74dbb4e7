/*
 * Covers the things a player may borrow for a video: a weapon offered at the start of a level, a
 * tank parked in the world and a weapon on a stand. Loans are counted in level starts and the
 * tank's cooldown in clock time, so the tests restart levels or move the clock and then look at
 * what the player holds. Ownership in the save must not change for a weapon offered at the start
 * of a level.
 */
#include "game/combat/weapons/WeaponHolder.h"
#include "game/screens/trials/TryGunPopupButton.h"
#include "game/screens/trials/TryTank.h"
#include "game/world/level/LevelLogic.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

// Given to Boot as its prepare step, so the rooms are already unlocked in the save the game starts
// from.
void OwnEveryRoom(GameSaveData& save) {
    for (const char* id : {"Z1-2", "Z1-3", "Z1-4", "Z1-5"}) save.SectionData[id].Unlocked = true;
}

class TrialsTest : public GameFixture {
protected:
    /// Starts the level afresh, and answers whether that brought up the offer.
    bool StartAgain() {
        // A running level must be left through a defeat first. From the lobby this part is
        // skipped, as on the first call of a test.
        if (State() == EGameState::INGAME) {
            Player().Die();
            Tap("GiveUp");
            AwaitState(EGameState::LOBBY);
            Game().Wait(1);
        }
        GameStateManager()->SetState(EGameState::INGAME);
        AwaitState(EGameState::INGAME);
        return IsShowing("TryGunPopup");
    }
    void WatchVideo(const std::string& button) {
        Game().Wait(0.5);  // the offer pops in
        Tap(button);
        Game().Wait(4);
    }
};

TEST_F(TrialsTest, AWeaponIsTriedKeptAndGivenBackWithoutBeingUnlocked) {
    Boot({.level = 5,
          .session = {
              .parameters = {{"TryWeaponOrderWeaponName", "[RIFLE;LASERGUN]"}, {"TryWeaponKeepGameDuration", "2"}}}});
    Get<LevelLogic>()->SetEnabled(false);
    // The first start brings no offer and the second does. The laser gun is then lent, although
    // RIFLE stands first in the list.
    EXPECT_FALSE(StartAgain());
    ASSERT_TRUE(StartAgain());
    WatchVideo("TryWeapon");
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), WeaponType::LASERGUN);

    ASSERT_TRUE(StartAgain());
    WatchVideo("TryWeapon");
    // This trial outlasts one new start: no offer appears and the weapon is still on loan. The
    // start after that offers it again.
    EXPECT_FALSE(StartAgain());
    EXPECT_TRUE(TryGunPopupButton::IsTryingWeapon());

    ASSERT_TRUE(StartAgain());
    // Letting the offer pass unanswered, with a second to spare, returns the player to the rifle.
    Game().Wait(GameParameters().TryWeaponKeepButtonDuration + 1);
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), WeaponType::RIFLE);
    EXPECT_FALSE(SaveData().AllWeaponData[WeaponType::LASERGUN].Unlocked);
}

TEST_F(TrialsTest, TheParkedTankIsClaimedAndStaysAwayForItsCooldown) {
    Boot({.level = 5, .prepare = OwnEveryRoom});
    Game().Wait(1);
    const Object& parked = Scenes::FindFirst<TryTank>()->Owner();
    Player().Teleport(parked.Position());
    WatchVideo("DriveTank");
    EXPECT_TRUE(Player().IsTankEquipped());
    EXPECT_FALSE(playtest::CanTap("DriveTank"));

    // The cooldown is in minutes and the clock in seconds. For 10 minutes this moves 570 seconds,
    // and the next move reaches 630, so both sides of the limit are checked.
    Game().MoveClock(GameParameters().TryTankRVInMapCooldown * 60 - 30);
    Game().Wait(1);
    EXPECT_FALSE(parked.Find("Parked")->IsActive());
    Game().MoveClock(60);
    Game().Wait(1);
    EXPECT_TRUE(parked.Find("Parked")->IsActive());
}

TEST_F(TrialsTest, AStandLendsItsWeaponForTwoLevelsOrUntilARestart) {
    Boot({.level = 5, .prepare = OwnEveryRoom});
    Get<LevelLogic>()->SetEnabled(false);
    Game().Wait(1);
    Player().Teleport(Scenes::FindFirst<WeaponHolder>()->Position());
    WatchVideo("WeaponSpot/TryWeapon");
    EXPECT_EQ(SaveData().CurrentWeapon, WeaponType::SHOTGUN);
    // The level in which the weapon was borrowed is the first of the two and this start the
    // second. The next start brings the offer back.
    EXPECT_FALSE(StartAgain());
    EXPECT_TRUE(StartAgain());
    Restart();
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), WeaponType::RIFLE);
}

}  // namespace
}  // namespace game
