/*
 * Words a gift's progress for its own label and for GiftButton, and redraws the status from
 * MyGameDataManager. An unknown gift leaves everything as it was, and a gift that is no pack
 * changes only its text.
 */
#include "publishing/panels/MyAdsStatusUi.h"

#include "framework/ui/localisation/I18n.h"
#include "publishing/edition/GameTest.h"
#include "publishing/gifts/Gifts.h"

namespace Relay {

std::string ProgressText(const MyGameDataManager::WatchVideo& gift) {
    const char* key = gift.name == kVipGift       ? "gift_progress_vip"
                      : gift.name == kStarterGift ? "gift_progress_starter"
                                                  : "gift_progress";
    return VeskLib::I18n::GetString(key, gift.watchedTimes, gift.targetTimes);
}

void MyAdsStatusUi::RefreshUi() {
    const auto* gift = MyGameDataManager::inst().GetGiftData(giftName);
    if (!gift) return;
    if (m_watchTimes) m_watchTimes->SetText(ProgressText(*gift));
    if (!IsPackGift(giftName)) return;
    for (engine::Object* object : noGetGos) GameTest::MySetActive(object, gift->geted);
    for (engine::Object* object : GetGos) GameTest::MySetActive(object, !gift->geted);
    // This follows the GetGos loop so that the icon switch has the last word if videoGo is in that
    // list too; for an earned gift videoGo is not touched here.
    if (videoGo && !gift->geted) videoGo->SetActive(GameTest::IsVideoIconShow());
}

}  // namespace Relay
