/*
 * Shows a copy of the tapped card together with an equip button. Show hands the card to ShowOver,
 * whose routine calls Fill a few frames later and then lays the copy over the card. A change of
 * the equipped module runs RefreshState again, so the button disappears once this module is
 * mounted.
 */
#pragma once

#include "game/Shortcuts.h"
#include "game/screens/inventory/DroneModuleSlot.h"
#include "game/screens/inventory/EquipDroneModuleButton.h"
#include "game/screens/inventory/SlotPopup.h"

namespace game {

/// Offers to equip a module, unless the drone carries it already.
class DroneModuleSlotPopup : public SlotPopup {
public:
    void Show(EDroneModuleType type, DroneModuleSlot& slot) {
        // Stored before ShowOver, because Fill reads it later.
        m_moduleType = type;
        ShowOver(slot.Owner());
    }
    void RefreshState() {
        const bool equipped = m_moduleType == Shortcuts::SaveData().DroneData.EquippedModule;
        m_moduleSlot->RefreshState();
        m_moduleSlot->SetIsEquipped(equipped);
        m_equipButton->Owner().SetActive(!equipped);
    }

private:
    void Awake() override {
        Shortcuts::Get<DroneManager>()->OnEquippedModuleChanged.Add(this, [this](auto, auto) { RefreshState(); });
    }
    engine::Object& SlotCopy() override { return m_moduleSlot->Owner(); }
    void Fill() override {
        // Setup also sets the type that RefreshState relies on.
        m_moduleSlot->Setup(m_moduleType, nullptr);
        m_equipButton->Setup(m_moduleType);
        RefreshState();
    }

    engine::Ref<DroneModuleSlot> m_moduleSlot;
    engine::Ref<EquipDroneModuleButton> m_equipButton;

    EDroneModuleType m_moduleType = EDroneModuleType::RIFLE;

    DESCRIBE(DroneModuleSlotPopup, (SlotPopup), m_moduleSlot, m_equipButton)
};

}  // namespace game
