/*
 * Builds a card for each entry in the manager's module order when the grid first refreshes, and
 * keeps them in a map so that later refreshes only update them. Quantity and level events are
 * ignored while the view is hidden, since OnShow refreshes anyway.
 */
#include "game/screens/inventory/DroneModuleGridSlotProvider.h"

#include "game/screens/inventory/DroneModuleSlotPopup.h"
#include "game/screens/inventory/DroneModuleStatPanel.h"

namespace game {

using namespace Shortcuts;

void DroneModuleGridSlotProvider::Awake() {
    DroneManager& drones = *Get<DroneManager>();
    // The equipped mark has its own handler, which also runs while hidden, because RefreshState
    // does not touch that mark.
    drones.OnEquippedModuleChanged.Add(this, [this](EDroneModuleType, EDroneModuleType equipped) {
        for (const auto& [type, slot] : m_moduleSlots) slot->SetIsEquipped(type == equipped);
    });
    const auto refresh = [this](EDroneModuleType, int) {
        if (UIView()->IsVisible()) Refresh();
    };
    drones.OnModuleQuantityChange.Add(this, refresh);
    drones.OnModuleLevelChange.Add(this, refresh);
}

void DroneModuleGridSlotProvider::OnHiding() {
    m_slotPopup->UIView()->Hide(true);  // or it would come back with the tab
}

void DroneModuleGridSlotProvider::Refresh() {
    for (const EDroneModuleType type : Get<DroneManager>()->InventoryDroneModuleOrder) {
        // Indexing adds an empty entry for a type not met before, which then gets its card below.
        engine::Ref<DroneModuleSlot>& slot = m_moduleSlots[type];
        if (slot) {
            slot->RefreshState();
            continue;
        }
        slot = &engine::Instantiate(*m_slotTemplate, &Owner());
        slot->Owner().SetName(fmt::format("Module_{}", engine::EnumName(type)));
        slot->Setup(type, m_slotPopup);
    }
    Get<DroneModuleStatPanel>()->UpdateStats(SaveData().DroneData.EquippedModule, false, false);
}

}  // namespace game
