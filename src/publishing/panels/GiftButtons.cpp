/*
 * Runs the store buttons whose videos count toward the gift called giftName. RefusesClick turns
 * clicks away once the gift is earned; OnPlayed records a video through SetMonsterData, pays when
 * that returns true, and then redraws. The gift's state is kept by MyGameDataManager and not by
 * the button, so several buttons can show one gift and each has to be refreshed after a change.
 */
#include "publishing/panels/GiftButtons.h"

#include "framework/ui/localisation/I18n.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/edition/GameTest.h"
#include "publishing/gifts/Gifts.h"
#include "publishing/panels/MyAdsStatusUi.h"

namespace Relay {

using namespace engine;

namespace {

const char* EarnedNotice(const std::string& giftName) {
    return giftName == kVipGift ? "已订阅" : "已领取";
}

}  // namespace

void GiftButton::OnEnable() {
    VideoButton::OnEnable();
    RefreshUi();
}

void GiftButton::RefreshUi() {
    if (const auto* gift = MyGameDataManager::inst().GetGiftData(giftName)) {
        SetVideoIconsShown(GameTest::IsVideoIconShow() && !gift->geted);
        if (getText) {
            getText->SetText(gift->geted ? VeskLib::I18n::GetString(EarnedNotice(giftName)) : ProgressText(*gift));
        }
    }
    for (const Ref<MyAdsStatusUi>& status : Scenes::FindAll<MyAdsStatusUi>()) status->RefreshUi();
}

bool GiftButton::RefusesClick() {
    const auto* gift = MyGameDataManager::inst().GetGiftData(giftName);
    // An unknown gift is refused without a tip, and an earned one gets its tip only where
    // ExplainsRefusal() allows it.
    if (gift && gift->geted && ExplainsRefusal()) GameCtrl::ShowTip(EarnedNotice(giftName));
    return !gift || gift->geted;
}

void GiftButton::OnPlayed() {
    if (MyGameDataManager::inst().SetMonsterData(giftName)) {
        m_onRewarded();
        // This runs before the refreshes below, so that gem gifts reset by MyStoreRewardAd are
        // drawn with their new counts.
        AfterReward();
    }
    // Other buttons show the same gift, or one that has just started again.
    for (const Ref<GiftButton>& other : Scenes::FindAll<GiftButton>()) {
        if (other.Get() != this) other->RefreshUi();
    }
    RefreshUi();
}

bool GiftButton::StaysWithoutVideo() {
    return IsSubscription() && MyGameDataManager::inst().GiftUnlocked(giftName);
}

bool GiftButton::IsSubscription() const {
    return giftName == kVipGift || giftName == kStarterGift;
}

bool MyStoreRewardAd::ExplainsRefusal() const {
    return IsPackGift(giftName);
}

void MyStoreRewardAd::AfterReward() {
    for (const GiftKind& kind : kGiftKinds) {
        if (kind.group == GiftKind::Gems) MyGameDataManager::inst().ResetDiamondGift(kind.name);
    }
}

}  // namespace Relay
