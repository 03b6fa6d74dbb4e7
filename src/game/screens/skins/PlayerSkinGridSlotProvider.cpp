/*
 * Keeps one slot for each skin in the inventory order, made on the first refresh and reused later.
 */
#include "game/screens/skins/PlayerSkinGridSlotProvider.h"

#include "framework/core/registry/Singleton.h"
#include "game/combat/skins/PlayerSkinReference.h"
#include "game/screens/skins/PlayerSkinSlot.h"

namespace game {

void PlayerSkinGridSlotProvider::Refresh() {
    for (const EPlayerSkinType skin : VeskLib::Get<PlayerSkinReference>()->InventoryPlayerSkinOrder) {
        // A slot stays under its skin between calls, so a skin listed twice is refreshed, not
        // given a second slot.
        engine::Ref<PlayerSkinSlot>& slot = m_playerSkinSlots[skin];
        if (slot) {
            slot->RefreshState();
        } else {
            slot = &engine::Instantiate(*m_slotTemplate, &Owner());
            slot->Setup(skin);
        }
    }
}

}  // namespace game
