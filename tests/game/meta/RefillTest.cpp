#include "game/meta/energy/EnergyManager.h"
#include "game/meta/energy/LifeManager.h"
#include "support/MetaFixture.h"

namespace game {
namespace {

using namespace Shortcuts;
using playtest::CanTap;

using RefillTest = MetaFixture;

TEST_F(RefillTest, OnlyTheActiveCounterIsCappedAndRefills) {
    Boot({.session = {.parameters = {{"LifeRefillDuration", "10"}}}});
    LifeManager& lives = *Get<LifeManager>();
    lives.AddLife(5);
    EXPECT_EQ(lives.Amount(), 10);
    lives.ConsumeLife(12);
    Game().Wait(9.9);
    EXPECT_EQ(lives.Amount(), 0);
    Game().Wait(0.2);
    EXPECT_EQ(lives.Amount(), 1);
    Get<EnergyManager>()->SetEnergy(3);
    EXPECT_EQ(Save().AvailableEnergy, -1);
    EXPECT_TRUE(CanTap("Lives"));
    EXPECT_FALSE(CanTap("Energy"));
}

TEST_F(RefillTest, TheTimeAwayIsCaughtUp) {
    Boot({.session = {.parameters = {{"EnableLifeSystem", "false"}, {"EnergyRefillDuration", "1000"}}}});
    struct Case {
        double away;
        int amount;
        float left;
    };
    for (const Case& c : {Case{300, 3, 100}, Case{2500, 6, 900}, Case{3e9, 10, 0}}) {
        Save().AvailableEnergy = 3;
        Save().EnergyRefillCooldown = 400;
        Game().MoveClock(c.away);
        Restart();
        EXPECT_EQ(Save().AvailableEnergy, c.amount) << c.away;
        EXPECT_NEAR(Save().EnergyRefillCooldown, c.left, 10) << c.away;
    }
}

TEST_F(RefillTest, ThePopupPaysForAVideoAndStartsTheLevel) {
    Boot({.session = {.parameters = {{"EnableLifeSystem", "false"}, {"FreeStartAfterEnergyRV", "false"}}}});
    Get<EnergyManager>()->SetEnergy(0);
    Open("Energy", "EnergyPopupScreen");
    Tap("Watch");
    AwaitState(VeskLib::EGameState::INGAME);
    EXPECT_EQ(Save().AvailableEnergy, 4);
    EXPECT_FALSE(IsShowing("EnergyPopupScreen"));
}

TEST_F(RefillTest, WithoutPayToPlayThereIsNoCounter) {
    Boot({.session = {.parameters = {{"EnablePayToPlay", "false"}}}});
    Game().Wait(1);
    EXPECT_FALSE(CanTap("Lives") || CanTap("Energy"));
    EXPECT_EQ(Save().AvailableLife, -1);
}

}  // namespace
}  // namespace game
