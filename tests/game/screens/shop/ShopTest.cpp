/*
 * Checks everything the shop and its side offers give in exchange for videos: packs, VIP,
 * collections, gems, bubbles and merchants. The usual path is to find a button, sit through its
 * videos with Watch and compare balances, owned items and visible views with the game parameters.
 * Amounts are read from those parameters, so tuning them does not break the tests. Expiry and
 * recharge are reached by moving the clock, and restarts show what was really saved.
 */
#include <map>

#include "OfferFixture.h"
#include "engine/assets/Content.h"
#include "engine/base/Build.h"
#include "framework/services/rewards/CoinText.h"
#include "game/screens/offers/BubbleRV.h"
#include "game/screens/offers/FullscreenOrigin.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {
namespace {

using namespace Shortcuts;
using ShopTest = OfferFixture;

TEST_F(ShopTest, EachPackIsPaidByItsLastVideoAndOnlyOnce) {
    Boot({.level = 5});
    const auto& p = GameParameters();
    // One row for each pack: its button in the shop, the view it opens, its product name, the
    // videos it takes and what it pays. The order matters for the weapon check: the starter and
    // premium packs both give the laser gun, and the pro pack between them puts another weapon in
    // hand.
    const struct {
        const char *entry, *view, *product;
        int videos, gems;
        WeaponType weapon;
    } packs[] = {
        {"OpenStarterPack", "IAPStarterPackFullscreen", "starter_pack", 2, p.StarterPackGemAmount,
         WeaponType::LASERGUN},
        {"OpenProPack", "ProPackScreen", "pro_pack", 3, p.ProPackGemAmount, WeaponType::QUAD_ROCKET_LAUNCHER},
        {"OpenPremiumPack", "PremiumPackScreen", "premium_pack", 4, p.PremiumPackGemAmount, WeaponType::LASERGUN},
    };
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.view);
        const float before = Gems();
        FindInShop(pack.entry);
        Tap(pack.entry);
        EXPECT_EQ(FullscreenOrigin(pack.product), EFullscreenOrigin::SHOP);
        // Every video but the last must leave the gems alone. For the pro pack that is two videos
        // without pay and then the third with it.
        Watch("EarnPack", pack.videos - 1);
        EXPECT_EQ(Gems(), before);
        Watch("EarnPack");
        EXPECT_EQ(Gems(), before + pack.gems);
        EXPECT_TRUE(Owns(pack.weapon));
        EXPECT_EQ(SaveData().CurrentWeapon, pack.weapon);
        EXPECT_FALSE(IsShowing(pack.view));
        EXPECT_FALSE(playtest::CanTap(pack.entry));
    }
    // Checked after all three packs, so an exact match means that only the starter pack paid
    // coins.
    EXPECT_EQ(Coins(), p.StarterPackCoinAmount.Value());
    EXPECT_TRUE(Owns(EPlayerSkinType::RAMBO) && Owns(EPlayerSkinType::CYBORG));
}

TEST_F(ShopTest, ThePackMerchantOpensTheStarterPackAndOnceItIsEarnedTheProPack) {
    Boot({.level = 5});
    // The stall is placed 2.5 units aside so that the player is not standing in it yet. The
    // teleport that follows is then a real arrival.
    const engine::Vec3 here = Player().Owner().Position(), stall = here + engine::Vec3(-2.5f, 0, 0);
    engine::Instantiate(engine::Content::Template("templates/merchants:packs"), stall, engine::Quat(1, 0, 0, 0));
    Game().Wait(1);
    Player().Teleport(stall);
    Watch("IAPStarterPackFullscreen/EarnPack", 2);
    EXPECT_EQ(FullscreenOrigin("starter_pack"), EFullscreenOrigin::MERCHANT);

    // The player has to leave and return for a second offer. With the starter pack earned, the
    // same merchant now opens the pro pack.
    Player().Teleport(here);
    Game().Wait(16);
    Player().Teleport(stall);
    Tap("ProPackScreen/NoThanks");
}

TEST_F(ShopTest, QuittingWhileAPackIsInTheAirKeepsAllOfItOnce) {
    Boot({.level = 5});
    Views().ShowView("IAPStarterPackFullscreen");
    Watch("EarnPack");
    // Tapped without Watch, which would sit through the payment and leave nothing in the air to
    // interrupt.
    Tap("EarnPack");
    Await("the first gems", [] { return Gems() > 0; });
    // If everything had already arrived, the restart would prove nothing, so the test insists on
    // stopping halfway.
    ASSERT_LT(Gems(), GameParameters().StarterPackGemAmount.Value());
    Restart();
    EXPECT_EQ(Gems(), GameParameters().StarterPackGemAmount.Value());
    EXPECT_EQ(Coins(), GameParameters().StarterPackCoinAmount.Value());
    EXPECT_TRUE(Owns(WeaponType::LASERGUN));
}

TEST_F(ShopTest, VipAndTheCollectionsAreEarnedAndAnExpiredStarterPackIsGone) {
    Boot({.level = 5});
    FindInShop("OpenVip");
    Tap("OpenVip");
    Watch("EarnVip", 3);
    EXPECT_TRUE(Relay::MyGameDataManager::inst().VipUnlocked());
    EXPECT_TRUE(Owns(EPlayerSkinType::VIP));

    EXPECT_TRUE(playtest::CanTap("OpenStarterPack"));
    // The lifetime is given in hours and turned into clock seconds. The entry was tappable just
    // before, so its loss comes from the expiry.
    Game().MoveClock(GameParameters().StarterPackDurationHours * kHour);
    Game().Wait(1.1);
    EXPECT_FALSE(playtest::CanTap("OpenStarterPack"));

    for (const char* button : {"EarnWeapons", "EarnCharacters"}) {
        // Each search starts again from the top of the shop, because the previous purchase leaves
        // the list scrolled to an unknown place.
        FindInShop(button);
        Watch(button, 6);
        EXPECT_FALSE(playtest::CanTap(button));
    }
    EXPECT_TRUE(Owns(WeaponType::LIGHT_SABER) && Owns(WeaponType::THUNDER_HAMMER));
    EXPECT_TRUE(Owns(EPlayerSkinType::PIRATE) && Owns(EPlayerSkinType::NINJA));
}

TEST_F(ShopTest, EveryGemButtonPaysItsAmountAndAllButTheSpecialOneStartAgain) {
    Boot({.level = 5});
    Tap("MoreGems");
    const auto& p = GameParameters();
    // SmallGems stands in the table twice on purpose: paying again in the last row shows that its
    // count of videos starts over.
    const std::tuple<const char*, int, int> buttons[] = {
        {"SpecialGems", 1, p.Lt2GemPack1Amount}, {"SmallGems", 2, p.GemPack1Amount},
        {"MediumGems", 2, p.GemPack2Amount},     {"HeapOfGems", 2, p.GemPack3Amount},
        {"BigGems", 5, p.GemPack4Amount},        {"SmallGems", 2, p.GemPack1Amount}};
    std::map<std::string, float> paidPerVideo;
    for (const auto& [button, videos, gems] : buttons) {
        const float before = Gems();
        Watch(button, videos);
        EXPECT_EQ(Gems(), before + gems) << button;
        // Divided by the number of videos so that packs of different length can be compared. The
        // repeated SmallGems row overwrites its entry with the same rate.
        paidPerVideo[button] = (Gems() - before) / static_cast<float>(videos);
    }
    // The three that take two videos pay as their names say, and none of them as well as the big chest.
    EXPECT_LT(paidPerVideo["SmallGems"], paidPerVideo["MediumGems"]);
    EXPECT_LT(paidPerVideo["MediumGems"], paidPerVideo["HeapOfGems"]);
    EXPECT_LT(paidPerVideo["HeapOfGems"], paidPerVideo["BigGems"]);
    // The special pack was used up by the first row, so another tap must not start a video.
    Tap("SpecialGems");
    EXPECT_FALSE(IsShowing("VideoCard"));
}

TEST_F(ShopTest, FreeGemsRunOutSendTheCounterToTheShopAndRecharge) {
    Boot({.level = 5});
    const auto& p = GameParameters();
    Tap("CoinScreen/Gems");
    Watch("WatchForGems");
    EXPECT_EQ(Gems(), p.GemsEarnedWithRVLt.Value());
    // The popup behind the counter pays its own amount and does not use up any of the shop's free
    // videos.
    EXPECT_EQ(SaveData().TotalFreeGemsRV, 0);

    Tap("MoreGems");
    // Uses up the whole allowance in one go. If the popup paid 5 gems and three shop videos 10
    // each, the total would be 35.
    Watch("FreeGems", p.MaxGemsRVBeforeRecharge);
    const float gems = Gems();
    EXPECT_EQ(gems, p.GemsEarnedWithRVLt + p.MaxGemsRVBeforeRecharge * p.Lt3GemPack1Amount);
    Tap("Close");
    // With nothing left to watch, the counter opens the shop instead of the popup, which is why
    // FreeGems can be tapped next without MoreGems.
    Tap("CoinScreen/Gems");
    EXPECT_FALSE(IsShowing("GemsRVPopup"));
    Tap("FreeGems");
    EXPECT_FALSE(IsShowing("VideoCard"));

    // The duration goes to the clock as it is, without the minute or hour factor used for other
    // limits.
    Game().MoveClock(p.GemsRVRechargeDuration);
    Game().Wait(1);
    Watch("FreeGems");
    EXPECT_EQ(Gems(), gems + p.Lt3GemPack1Amount);
}

TEST_F(ShopTest, WithoutVideosTheGemCounterOffersNothing) {
    Boot({.level = 5});
    // Replaces the platform's answer for every placement, so no video is ready anywhere from here
    // on.
    Relay::LocalPlatform::Current().script.isAdReady = [](const std::string&) { return false; };
    Tap("CoinScreen/Gems");
    EXPECT_FALSE(IsShowing("GemsRVPopup"));
    Tap("MoreGems");
    Game().Wait(1.5);
    for (const char* button : {"OpenVip", "FreeGems", "EarnWeapons"}) EXPECT_FALSE(playtest::CanTap(button)) << button;
}

TEST_F(ShopTest, RewardsFlyToTheLobbysCounterAgainOnceTheShopHasClosed) {
    Boot({.level = 5});
    Tap("OpenShop");
    Game().Wait(1);
    Tap("Close");
    Game().Wait(1);
    // The current counter is shared static state. Closing the shop must hand it back to the
    // lobby's own counter, or rewards would still aim at the closed view.
    EXPECT_EQ((*VeskLib::CoinText::CurrentCoinText)->UIView()->ViewName(), "CoinScreen");
}

TEST_F(ShopTest, BubblesKeepTheirCooldownAndEachPaysItsOwnAmount) {
    using enum BubbleRV::RewardType;
    Boot({.level = 8, .prepare = [](GameSaveData& save) { save.AvailableLife = 1; }});
    // Without the third argument the cooldown holds this bubble back. The later offers pass true
    // to appear regardless.
    BubbleRV::Offer(SOFT_CURRENCY);
    EXPECT_FALSE(IsShowing("BubbleRV"));

    // An amount given by the caller is paid exactly as it is, whereas kComputedAmount leaves the
    // bubble to work out its own.
    BubbleRV::Offer(SOFT_CURRENCY, 77, true);
    Watch("Bubble");
    EXPECT_EQ(Coins(), 77);
    EXPECT_FALSE(IsShowing("BubbleRV"));

    const int lives = SaveData().AvailableLife;
    BubbleRV::Offer(LIFE, BubbleRV::kComputedAmount, true);
    Watch("Bubble");
    EXPECT_EQ(SaveData().AvailableLife, lives + GameParameters().RVBubbleLifeGiven);

    BubbleRV::Offer(HARD_CURRENCY, BubbleRV::kComputedAmount, true);
    // Nobody taps this one, and it has to leave by itself within ten and a half seconds.
    Game().Wait(10.5);
    EXPECT_FALSE(IsShowing("BubbleRV"));

    BubbleRV::Offer(TANK, BubbleRV::kComputedAmount, true);
    Watch("Bubble");
    EXPECT_TRUE(Player().IsTankEquipped());
    EXPECT_FALSE(IsShowing("BubbleRV"));
}

TEST_F(ShopTest, ABubbleGreetsThePlayerAfterADefeat) {
    Boot({.level = 8, .session = {.parameters = {{"RVBubbleFirstCoinCooldown", "0"}}}});
    StartLevel();
    // The check comes before each change of state, so the bubble must be absent both in the level
    // and on the defeat screen and appear only in the lobby.
    for (const auto state : {VeskLib::EGameState::GAMEOVER, VeskLib::EGameState::LOBBY}) {
        EXPECT_FALSE(IsShowing("BubbleRV"));
        GameStateManager()->SetState(state);
        AwaitState(state);
    }
    EXPECT_TRUE(IsShowing("BubbleRV"));
}

TEST_F(ShopTest, ThePackManagerPlacesItsMerchantsByThePacksEarned) {
    Boot({.level = 5, .session = {.assetFolders = {engine::Build::SourceFolder() / "tests/assets/spare_offers"}}});
    const engine::Object& view = engine::Instantiate(engine::Content::Template("templates/spare_offers:pack_manager"));
    // Answers with Premium first and Pro second. The wait gives the manager time to react to what
    // changed before the call.
    const auto merchants = [&] {
        Game().Wait(1.1);
        return std::pair(view.Find("Premium")->IsActive(), view.Find("Pro")->IsActive());
    };
    const auto earn = [](const char* gift) {
        // Repeats the call until the gift is unlocked, so the test need not know how many steps a
        // gift takes.
        auto& gifts = Relay::MyGameDataManager::inst();
        while (!gifts.GiftUnlocked(gift)) gifts.SetMonsterData(gift);
    };
    EXPECT_EQ(merchants(), std::pair(false, false));
    // One hour past the starter pack's lifetime brings Premium alone. Earning the first gift then
    // swaps it for Pro, and earning the second shows both.
    Game().MoveClock((GameParameters().StarterPackDurationHours + 1) * kHour);
    EXPECT_EQ(merchants(), std::pair(true, false));
    earn("xinshou");
    EXPECT_EQ(merchants(), std::pair(false, true));
    earn("chaozhilibao");
    EXPECT_EQ(merchants(), std::pair(true, true));
}

}  // namespace
}  // namespace game
