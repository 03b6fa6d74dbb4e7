/*
 * Checks that money and goods are counted exactly: the wallet refuses bad amounts, the shop
 * charges for what it hands over, and a coin in the world pays a single time. Purchases go through
 * GShop, which reports its outcome to a callback, while balances and quantities are read from the
 * inventory. Currency changes are also observed through the wallet event, so a refused call shows
 * up as a missing entry there and often as a warning in the log.
 */
#include "engine/assets/Content.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/states/GameStateSettings.h"
#include "framework/services/items/GShop.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/skins/SkinManager.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using enum GShop::EPurchaseResult;

Ref<SkinItem> Good(const std::string& name) {
    return engine::Content::Load<SkinItem>("stall_goods:" + name);
}

TEST(Wallet, RefusesBadAmountsAndNeverGoesBelowZero) {
    test::AppRun run;
    std::vector<std::pair<float, float>> changes;
    Inventory().OnGlobalWalletUpdated.Add(&run, [&](auto, float now, float old) { changes.emplace_back(now, old); });

    // Even a price of 0 is not affordable before the currency has been put in the wallet.
    EXPECT_FALSE(Inventory().CanAfford({MainCurrency(), 0}));
    Inventory().RemoveMoney(MainCurrency(), 1);
    Inventory().AddMoney(MainCurrency(), -1);
    Inventory().AddMoney(MainCurrency(), 5);
    Inventory().RemoveMoney(MainCurrency(), 0);
    // Taking 9 from 5 empties the wallet and reports the change as 5 to 0. The earlier calls with
    // 1, -1 and 0 are refused with a warning each and report no change.
    Inventory().RemoveMoney(MainCurrency(), 9);
    EXPECT_THAT(changes, ElementsAre(std::pair(5, 0), std::pair(0, 5)));
    EXPECT_THAT(run.TakeWarnings(), ElementsAre("Trying to remove currency Coin but it is not in wallet!",
                                                HasSubstr("store currency Coin with a negative"),
                                                HasSubstr("remove currency Coin with a negative")));
}

TEST(Wallet, PurchasesAreCheckedPaidOnceAndSurviveARestart) {
    test::AppRun run;
    std::vector<GShop::EPurchaseResult> results;
    const auto note = [&](GShop::EPurchaseResult result) { results.push_back(result); };
    Inventory().AddMoney(MainCurrency(), 100);
    // Four outcomes in order: a currency the Crown is not sold for, a sale, a second Crown that
    // cannot be stored, and two Stars that cost more than the money left. The balance of 60 after
    // the restart shows that just the one sale was charged, at 40.
    GShop::PurchaseItem(Good("Crown"), HardCurrency(), note);
    GShop::PurchaseItem(Good("Crown"), note);
    GShop::PurchaseItem(Good("Crown"), note);
    GShop::PurchaseItem(Good("Star"), note, 2);
    EXPECT_THAT(results, ElementsAre(TRANSACTION_FAILED, VALID, CANT_STORE, CANT_AFFORD));
    // Asks for 9 Stars, but the quantity is capped, and 2 are found after the restart.
    Inventory().AddItem(Good("Star"), 9, true);
    Inventory().UseItem(Good("Star"));

    run.Restart();
    EXPECT_EQ(Inventory().GetMoney(MainCurrency()), 60);
    EXPECT_TRUE(Inventory().HasItem(Good("Crown")));
    EXPECT_EQ(Inventory().GetItemQuantity(Good("Star")), 2);
    EXPECT_TRUE(PlayerSkins().HasSkinEquipped(Good("Star")));
}

TEST(Coin, PaysOnceAndOnlyDuringPlay) {
    test::AppRun run;
    run.Spawn("{tag: Player, layer: 7, SphereCollider: {}, RigidBody: {m_isKinematic: true}}");
    const std::string coin =
        "{SphereCollider: {m_isTrigger: true}, Coin: {m_currency: 'currencies:Coin', m_coinFX: "
        "templates/effects/burst}}";
    // The coin spawns where the player stands, so they touch at once, but the game is not yet in
    // play and nothing is paid.
    run.Spawn(coin);
    run.Wait(0.5f);
    EXPECT_EQ(Inventory().GetMoney(MainCurrency()), 0);

    // There are no views to swap. The registered steps hold on to the definitions, so they stay and apply to nothing.
    for (GameStateTransitionDefinition& transition : Get<GameStateSettings>()->StateTransition) {
        transition.FromStates.clear();
    }
    Get<GameStateManager>()->SetState(EGameState::INGAME);
    // A fresh coin is needed to see a new touch. The balance of 1 shows that the earlier coin,
    // still from before play, adds nothing, and the collected one is switched off.
    const engine::Object& fresh = run.Spawn(coin);
    run.Wait(0.5f);
    EXPECT_EQ(Inventory().GetMoney(MainCurrency()), 1);
    EXPECT_FALSE(fresh.IsActive());
}

}  // namespace
}  // namespace VeskLib
