/*
 * Ties an object's visibility to the inventory's open tab. Start sets the state for the current
 * tab at once and subscribes to tab changes. After that a hide is immediate, while a show may be
 * animated.
 */
#pragma once

#include <algorithm>

#include "framework/core/registry/Singleton.h"
#include "game/screens/inventory/InventoryTab.h"
#include "game/screens/rewards/Appear.h"

namespace game {

/// Keeps its object active only while one of certain tabs is open.
class SpawnOnInventoryTab : public engine::Component {
    static constexpr float kDelay = 0.15f;  // seconds, for the old tab to go

    void Start() override {
        // Read before anything can animate the object, because Appear is later given this scale.
        m_originalScale = Owner().LocalScale();
        InventoryTab& frame = *VeskLib::Get<InventoryTab>();
        frame.OnTabChange.Add(this, &SpawnOnInventoryTab::OnTabChange);
        Owner().SetActive(BelongsTo(frame.CurrentTabType()));
    }
    void OnTabChange(InventoryTab::ETabType oldTab, InventoryTab::ETabType newTab) {
        if (m_noAnim || !BelongsTo(newTab)) {
            Owner().SetActive(BelongsTo(newTab));
        } else if (!BelongsTo(oldTab)) {
            // Runs only when coming from a tab outside the list. With tabs A and B listed, C to A
            // animates, while A to B leaves the object as it is.
            Appear(Owner(), m_originalScale).Ease(engine::EasingType::BACK_OUT).Delay(kDelay);
        }
    }
    bool BelongsTo(InventoryTab::ETabType tab) const { return std::ranges::count(m_tabTypes, tab) > 0; }

    std::vector<InventoryTab::ETabType> m_tabTypes;
    bool m_noAnim = false;

    engine::Vec3 m_originalScale{1};

    DESCRIBE(SpawnOnInventoryTab, (), m_tabTypes, m_noAnim)
};

}  // namespace game
