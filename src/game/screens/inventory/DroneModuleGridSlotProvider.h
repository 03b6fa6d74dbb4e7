#pragma once

#include <map>

#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/drone/DroneModuleType.h"

namespace game {

class DroneModuleSlot;
class DroneModuleSlotPopup;

/// Fills the grid on its object with a card for every drone module.
class DroneModuleGridSlotProvider : public VeskLib::UIBehaviour {
public:
    void Refresh();

private:
    void Awake() override;
    void OnShow() override { Refresh(); }
    void OnHiding() override;

    engine::Ref<DroneModuleSlot> m_slotTemplate;
    engine::Ref<DroneModuleSlotPopup> m_slotPopup;

    std::map<EDroneModuleType, engine::Ref<DroneModuleSlot>> m_moduleSlots;

    DESCRIBE(DroneModuleGridSlotProvider, (VeskLib::UIBehaviour), m_slotTemplate, m_slotPopup)
};

}  // namespace game
