/*
 * Sets the video icons each time the button is enabled and refuses the gift_mfzs placement, and no
 * other, once the free gems are used up.
 */
#include "publishing/panels/MyRewardAdButton.h"

#include "publishing/ads/AdNames.h"
#include "publishing/bridge/SavedState.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/edition/GameTest.h"

namespace Relay {

void MyRewardAdButton::OnEnable() {
    SetVideoIconsShown(GameTest::IsVideoIconShow());
    VideoButton::OnEnable();
}

bool MyRewardAdButton::RefusesClick() {
    const bool refuses = AdNameStr == AD::AdNames::gift_mfzs && bridge::AreFreeGemsUsedUp();
    if (refuses) GameCtrl::ShowTip("冷却中");
    return refuses;
}

}  // namespace Relay
