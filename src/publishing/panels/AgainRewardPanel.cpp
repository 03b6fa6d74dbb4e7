/*
 * Pays the coins on the sure button and ignores clicks that land while the panel is already
 * hiding, which would pay again.
 */
#include "publishing/panels/AgainRewardPanel.h"

#include "framework/services/items/ItemSystem.h"

namespace Relay {

void AgainRewardPanel::OnSureBtnClick() {
    if (UIView()->IsHiding()) return;
    VeskLib::Inventory().AddMoney(VeskLib::MainCurrency(), kCoins);
    UIView()->Hide();
}

}  // namespace Relay
