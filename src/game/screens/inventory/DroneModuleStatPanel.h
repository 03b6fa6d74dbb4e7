/*
 * Writes a module's kills, name, description and stars into the panel. The texts come from the
 * module's template, the kills and level from the save. The type last passed to UpdateStats is
 * kept, and is drawn again when the slot popup hides.
 */
#pragma once

#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleBase.h"
#include "game/screens/inventory/InventoryStatPanel.h"

namespace game {

/// Describes the module that was tapped last. A singleton.
class DroneModuleStatPanel : public InventoryStatPanel {
public:
    void UpdateStats(EDroneModuleType type, bool animateStars, bool forceRefreshAnim) {
        // The exchange stores the new type and returns the old one, so repeating a type plays
        // nothing unless forced.
        if (std::exchange(m_currentDroneModuleType, type) != type || forceRefreshAnim) PlayRefreshAnimation();
        const DroneModuleBase& module = *Shortcuts::Get<DroneManager>()->GetDroneModuleTemplate(type);
        const DroneModuleData& data = Shortcuts::SaveData().DroneModulesData.at(type);
        // A count of 0 hides the kill panel, which is how a module without a kill count gets none.
        ShowKills(module.HideKillCount() ? 0 : data.KillCount);
        m_droneModuleName->SetTextFast(module.UINameKey());
        m_descriptionText->SetTextFast(module.UIDescriptionKey());
        ShowLevelStars(m_stars, data.Level, animateStars);
    }
    void Show() { UIView()->Show(); }
    void Hide() { UIView()->Hide(); }

private:
    void Awake() override {
        Shortcuts::InitSingleton(this);
        m_slotPopup->OnHide.Add(this, [this](bool) { UpdateStats(m_currentDroneModuleType, false, false); });
    }

    engine::Ref<VeskLib::TranslateText> m_droneModuleName, m_descriptionText;

    EDroneModuleType m_currentDroneModuleType = EDroneModuleType::RIFLE;

    DESCRIBE(DroneModuleStatPanel, (InventoryStatPanel), m_droneModuleName, m_descriptionText)
};

}  // namespace game
