/*
 * Plays the bonus level from end to end through the game's own buttons: entry, waves of zombies,
 * death, claim and return. The tests boot at the bonus level's index, and Enter and ClaimAndReturn
 * carry the game from LOBBY to INGAME and from VICTORY back to LOBBY. Takings gather in the
 * BonusLevelManager and are expected in the player's own balance only after the claim, so the
 * tests compare the two. Several tests end with a walk in the lobby, to show that the player can
 * move again.
 */
#include <map>

#include "engine/render/RenderSettings.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/screens/bonus/StartBonusLevelPopup.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/level/LevelLogic.h"
#include "publishing/edition/GameTest.h"
#include "support/GameFixture.h"
#include "support/ShippedLevels.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

class ArenaTest : public GameFixture {
protected:
    static BonusLevelManager& Arena() { return *Get<BonusLevelManager>(); }

    // Needs the lobby with the bonus level next. It returns as soon as the state is INGAME, when
    // the way in may still cover the screen, so tests that need the arena in view wait another
    // second.
    void Enter() {
        Tap("Start");
        Tap("EnterArena");
        AwaitState(EGameState::INGAME);
    }
    void ClaimAndReturn() {
        Tap("BonusLevelRecap/Claim");
        AwaitState(EGameState::LOBBY);
        Game().Wait(2);
    }
};

TEST_F(ArenaTest, ItIsEnteredLostClaimedAndLeft) {
    Boot({.level = test::levels::Bonus()});
    Enter();
    Game().Wait(1);
    // The arena lies far away from the regular level, so z alone tells where the player is.
    EXPECT_LT(Player().Position().z, -1900);
    EXPECT_LT(RenderSettings::Current().fogStart, 40);
    // WalkTo throws when the goal is not reached, so the exception itself proves that the way is
    // closed.
    EXPECT_THROW(WalkTo(0, -1985), playtest::Failure) << "the causeways are for zombies";
    Arena().AddCoins(40);
    Arena().AddGems(7);

    // The test gives no more input, and the arena has to end by itself within 120 seconds. A loss
    // here leads to VICTORY too, just as Die() does in the tests below.
    AwaitState(EGameState::VICTORY, 120);
    EXPECT_EQ(Get<CrowdController>()->Zombies().Count(), 0);
    Await("the recap", [] { return IsShowing("BonusLevelRecap"); });
    Game().Wait(3);
    // The recap must not pay by itself; the three seconds before this give an early payment time
    // to show.
    EXPECT_EQ(Coins() + Gems(), 0);

    ClaimAndReturn();
    // Compared with the manager's totals and not with 40 and 7, since kills may have added to
    // them.
    EXPECT_EQ(Coins(), Arena().EarnedCoins());
    EXPECT_EQ(Gems(), Arena().EarnedGems());
    // Even a lost bonus level counts as passed, so the next start is a regular level.
    EXPECT_EQ(LevelManager().CurrentLevelIndex(), test::levels::Bonus() + 1);
    EXPECT_EQ(SaveData().ArenaEnterCount, 1);
    EXPECT_FALSE(Arena().IsArenaLoaded());
    EXPECT_FALSE(Player().IsImmortal.HasToken());
    WalkTo(0, 1);
    StartLevel();
    Await(
        "a regular horde", [] { return Get<CrowdController>()->Zombies().Count() > 3; }, 20);
    // Regular zombies keep to the home side of z = -100, while any that still came for the arena
    // would be far below it.
    for (ZombieInfo& zombie : Get<CrowdController>()->Zombies()) EXPECT_GT(zombie.Position().z, -100);
}

TEST_F(ArenaTest, WavesBringNewKindsAndTreasureUpToTheirLimits) {
    // The maximum for gems is 0, which is why no GEM zombie may turn up, while the one for coins
    // leaves room for GOLD ones.
    Boot({.level = test::levels::Bonus(),
          .session = {.parameters = {{"BonusLevelMaxCoinRewardFormula", "80"},
                                     {"GoldZombieCoin", "20"},
                                     {"BonusLevelMaxGemRewardFormula", "0"}}}});
    Enter();
    Player().IsImmortal.AddToken(&Player());
    std::map<EZombieType, int> killed;
    // Zombies without a current room have not arrived yet and are left to walk on, so that one
    // that gets lost is noticed. One point above MaxHealth kills whatever the health is now.
    const auto killAllWhoArrive = [&] {
        for (ZombieInfo& zombie : Get<CrowdController>()->Zombies()) {
            if (zombie.CurrentRooms.empty()) continue;
            zombie.Hurt(zombie.MaxHealth + 1, &Player());
        }
    };
    // A zombie reported as its own killer was not struck down by the player, and the test takes
    // that as a failure.
    Get<CrowdController>()->OnZombieKilledEvent.Add(&Player(), [&](ZombieInfo& zombie, IZombieKiller* killer) {
        EXPECT_NE(killer, &zombie) << "it never found its way to the island";
        ++killed[zombie.ZombieType];
    });
    // The condition also does the fighting: whenever Await asks, those who have arrived are killed
    // first and the wave is read afterwards.
    const auto playUntilWave = [&](int wave) {
        Await(
            "a wave", [&] { return killAllWhoArrive(), Arena().WaveCount() == wave; }, 120);
    };

    playUntilWave(2);
    EXPECT_EQ(SaveData().ArenaWaveFinishedCount, 1);
    EXPECT_FALSE(killed.contains(EZombieType::FAT));
    playUntilWave(5);
    EXPECT_GT(killed[EZombieType::FAT], 0);
    EXPECT_EQ(killed[EZombieType::KAMIKAZE], 0) << "not in the first world";
    EXPECT_EQ(killed[EZombieType::GOLD], 2);
    EXPECT_EQ(killed[EZombieType::GEM], 0);
    EXPECT_GT(Arena().EarnedCoins(), 0);
    EXPECT_EQ(Coins(), 0);
    // The handler refers to the local `killed`, so it has to be removed before the test returns.
    Get<CrowdController>()->OnZombieKilledEvent.RemoveAll(&Player());
}

TEST_F(ArenaTest, AClaimWithoutCoinsAlsoLeadsHome) {
    Boot({.level = test::levels::Bonus()});
    // The first round claims nothing at all. It leaves the balance at 0, so after the second round
    // the total is again just that round's gems, 5.
    for (const int gems : {0, 5}) {
        // The return from the arena moves on to a regular level, so the second round needs the
        // flag to find an arena again.
        Get<LevelLogic>()->ForceSetLevelBonus(true);
        Enter();
        Game().Wait(1);
        Arena().AddGems(gems);
        Player().Die();
        ClaimAndReturn();
        EXPECT_EQ(Gems(), gems);
        WalkTo(0, 1);
    }
}

TEST_F(ArenaTest, LeavingTheGameDuringTheClaimLosesNothing) {
    Boot({.level = test::levels::Bonus()});
    Enter();
    Arena().AddCoins(300);
    Arena().AddGems(9);
    Player().Die();  // while the way in still covers the screen
    EXPECT_EQ(State(), EGameState::VICTORY);
    // Two transitions overlap here. ElementsAre with one matcher accepts exactly one logged error,
    // so a second one would fail the test.
    EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("multiple screen transitions")));
    Tap("BonusLevelRecap/Claim");
    // Restarts right after the tap, without waiting for the lobby, so the payment is cut short.
    Restart();
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Gems(), 9);
    EXPECT_EQ(LevelManager().CurrentLevelIndex(), test::levels::Bonus() + 1);
}

TEST_F(ArenaTest, TheGaugeAddsToTheTakings) {
    Boot({.level = test::levels::Bonus()});
    Enter();
    Game().Wait(1);
    Arena().AddCoins(100);
    Player().Die();
    Tap("Multiply");
    Game().Wait(7);
    ClaimAndReturn();
    // Where the gauge stops depends on the moment of the tap, so twice, three or four times the
    // 100 coins will do, but not the plain 100.
    EXPECT_THAT(Coins(), testing::AnyOf(200, 300, 400));
}

TEST_F(ArenaTest, ThePaidEntryTakesItsPriceOrOpensTheShop) {
    // With 19 gems and a price of 20 the first try is one gem short. The single gem added later
    // makes it exactly 20, so the second try must leave 0.
    Boot({.level = test::levels::Bonus(), .gems = 19, .session = {.parameters = {{"StartBonusLevelHCCost", "20"}}}});
    const auto buy = [&] {
        Tap("Start");
        Game().Wait(1);
        // The shipped popup only offers the free entry.
        const auto popup = Get<VeskLib::UIViewManager>()->GetView(StartBonusLevelPopup::kViewName);
        popup->Owner().FindDescendant("BuyArena")->SetActive(true);
        Game().Wait(0.5);
        Tap("BuyArena");
        Game().Wait(2);
    };
    buy();
    EXPECT_TRUE(IsShowing("IAPShopScreen"));
    EXPECT_EQ(Gems(), 19);

    Tap("IAPShopScreen/Close");
    Inventory().AddMoney(HardCurrency(), 1);
    buy();
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(Arena().IsArenaLoaded());
}

TEST_F(ArenaTest, TheStartCircleAsksFirstAndTheArenaMayBeRefused) {
    Boot({.level = test::levels::Bonus()});
    WalkTo(-2.4f, -2.5f);
    Await("the popup", [] { return IsShowing(StartBonusLevelPopup::kViewName); });
    // Standing in the circle only opens the popup; the level starts after an answer.
    EXPECT_EQ(State(), EGameState::LOBBY);
    Game().Wait(1);
    Tap("NoThanks");
    // Refusing does not lead back to the lobby but straight into a regular level.
    AwaitState(EGameState::INGAME);
    EXPECT_FALSE(Arena().IsArenaLoaded());
    EXPECT_GT(Get<LevelLogic>()->TotalZombies(), 0);
}

TEST_F(ArenaTest, TheInterstitialsOnTheWayOutHoldNobodyUp) {
    Boot({.level = test::levels::Bonus(), .session = {.parameters = {{"EnableInterstitialOnBonusLevelExit", "true"}}}});
    Relay::GameTest::Switches().isOppoChanel = true;
    Enter();
    Game().Wait(1);
    Arena().AddCoins(30);
    Player().Die();
    // An interstitial that held up the way out would keep the state from reaching LOBBY, and the
    // wait in here would fail.
    ClaimAndReturn();
    EXPECT_EQ(Coins(), 30);
    WalkTo(0, 1);
}

}  // namespace
}  // namespace game
