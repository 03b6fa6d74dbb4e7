#pragma once

#include "framework/ui/localisation/TranslateText.h"
#include "game/combat/drone/DroneModuleType.h"
#include "game/screens/inventory/InventorySlot.h"

namespace game {

class DroneModuleSlotPopup;

/// One module's card, with its progress towards the next level. It is locked until a card of it has been found.
class DroneModuleSlot : public InventorySlot {
public:
    /// The popup's own copy has no popup to open.
    void Setup(EDroneModuleType type, engine::Ref<DroneModuleSlotPopup> popupToOpen);
    void RefreshState();
    void OnClick();
    VeskLib::ButtonFeedbackType GetFeedback() override;

private:
    void ShowProgress();

    engine::Ref<engine::Object> m_unseenMarker;
    engine::Ref<VeskLib::TranslateText> m_quantityText;
    engine::Ref<engine::Image> m_gaugeMask;
    std::vector<engine::Ref<engine::Sprite>> m_backgroundSprites;  // by `EDroneModuleRarity`

    EDroneModuleType m_moduleType = EDroneModuleType::RIFLE;
    engine::Ref<DroneModuleSlotPopup> m_popupToOpen;

    DESCRIBE(DroneModuleSlot, (InventorySlot), m_unseenMarker, m_quantityText, m_gaugeMask, m_backgroundSprites,
             OnClick)
};

}  // namespace game
