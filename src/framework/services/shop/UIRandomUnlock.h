#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"

namespace VeskLib {

class ShopUIItemSlot;

/// Picks one of a page's locked slots, after flashing through them in a random order.
class UIRandomUnlock : public engine::Tracked {
public:
    using Slots = std::vector<engine::Ref<ShopUIItemSlot>>;

    UIRandomUnlock(const Slots& slots, std::function<void(ShopUIItemSlot&)> onPicked);

    bool CanBeUsed() const { return !m_lockedSlots.empty(); }
    void PickRandomItem();
    /// Ends a running pick at once, on the slot that it would have reached.
    void Finish();

private:
    static constexpr std::size_t HIGHTLIGHT_AMOUNT = 10;

    void Flash(std::size_t count);

    Slots m_lockedSlots;
    std::function<void(ShopUIItemSlot&)> m_onPickedCallback;
    bool m_picking = false;
};

}  // namespace VeskLib
