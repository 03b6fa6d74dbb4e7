/*
 * Shows the inventory view and then turns it to the skin tab when the player steps in.
 */
#include "game/world/merchants/SkinTrigger.h"

#include "framework/ui/views/UIViewManager.h"
#include "game/screens/inventory/InventoryTab.h"

namespace game {

void SkinTrigger::OnPlayerEnter() {
    VeskLib::Get<VeskLib::UIViewManager>()->ShowView(InventoryTab::kViewName);
    VeskLib::Get<InventoryTab>()->ShowTab(InventoryTab::ETabType::SKIN);
}

}  // namespace game
