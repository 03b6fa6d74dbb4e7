/*
 * Picks a locked slot by shuffling the list once and then flashing along it, each flash starting
 * the next from its callback. The shuffle already settles the result, so Finish reaches the same
 * slot whether it is called early or by the last flash.
 */
#include "framework/services/shop/UIRandomUnlock.h"

#include "framework/core/collections/CollectionHelper.h"
#include "framework/services/shop/ShopUIItemSlot.h"

namespace VeskLib {

UIRandomUnlock::UIRandomUnlock(const Slots& slots, std::function<void(ShopUIItemSlot&)> onPicked)
    : m_lockedSlots(slots), m_onPickedCallback(std::move(onPicked)) {
    std::erase_if(m_lockedSlots, [](const auto& slot) { return slot->UnlockedItem(); });
}

void UIRandomUnlock::PickRandomItem() {
    CollectionHelper::Shuffle(m_lockedSlots);
    m_picking = true;
    Flash(0);
}

void UIRandomUnlock::Flash(std::size_t count) {
    // The list must not be empty, which CanBeUsed tells. With 4 slots the last flash falls on
    // index 10 % 4 = 2.
    m_lockedSlots[count % m_lockedSlots.size()]->Flash([self = engine::Ref(this), count] {
        // After an early Finish m_picking is false, which breaks the chain and prevents a second
        // pick.
        if (self && self->m_picking) count < HIGHTLIGHT_AMOUNT ? self->Flash(count + 1) : self->Finish();
    });
}

void UIRandomUnlock::Finish() {
    if (std::exchange(m_picking, false)) m_onPickedCallback(*m_lockedSlots[HIGHTLIGHT_AMOUNT % m_lockedSlots.size()]);
}

}  // namespace VeskLib
