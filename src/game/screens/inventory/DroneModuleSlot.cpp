/*
 * Fills a module's card from the drone manager and the save. Setup applies what is fixed for a
 * type, then RefreshState reads what changes in play: progress, unseen mark, stars and lock. Setup
 * has to come first, because the other methods look everything up by the stored type. A tap on an
 * owned module marks it seen, opens the popup over this card and points the stat panel at the
 * module.
 */
#include "game/screens/inventory/DroneModuleSlot.h"

#include "game/screens/inventory/DroneModuleSlotPopup.h"
#include "game/screens/inventory/DroneModuleStatPanel.h"
#include "game/screens/inventory/DroneTab.h"
#include "publishing/edition/GameCtrl.h"

namespace game {

using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

void DroneModuleSlot::Setup(EDroneModuleType type, engine::Ref<DroneModuleSlotPopup> popupToOpen) {
    m_moduleType = type;
    m_popupToOpen = popupToOpen;
    const DroneManager& drones = *Get<DroneManager>();
    const DroneModuleBase& module = *drones.GetDroneModuleTemplate(type);
    ShowPreview(module.Owner());
    if (module.HideInInventory()) Owner().SetActive(false);
    m_backgroundImage->sprite = m_backgroundSprites.at(static_cast<std::size_t>(drones.GetDroneModuleRarity(type)));
    SetIsEquipped(type == SaveData().DroneData.EquippedModule);
    RefreshState();
}

void DroneModuleSlot::RefreshState() {
    const DroneModuleData& data = SaveData().DroneModulesData.at(m_moduleType);
    ShowProgress();
    m_unseenMarker->SetActive(DroneTab::IsUnseen(data));
    ShowLevelStars(m_stars, data.Level, false);
    ShowLocked(data.Quantity <= 0);
}

void DroneModuleSlot::ShowProgress() {
    const DroneManager& drones = *Get<DroneManager>();
    if (drones.IsDroneModuleMaxLevel(m_moduleType)) {
        m_quantityText->SetTextFast("ui_max");
        m_gaugeMask->fillAmount = 1;
        return;
    }
    const int have = drones.GetDroneModuleQuantityRelativeToLevel(m_moduleType);
    const int need = drones.GetDroneModuleUpgradeCost(m_moduleType);
    m_quantityText->SetTextComplex(fmt::format("{} / {}", have, need));
    // With 3 cards of 12 needed, the text reads "3 / 12" and the gauge stands at 0.25. The lower
    // bound of 1 keeps a cost of 0 from dividing by zero.
    m_gaugeMask->fillAmount = static_cast<float>(have) / static_cast<float>(std::max(need, 1));
}

void DroneModuleSlot::OnClick() {
    if (!m_popupToOpen || GetFeedback() == ButtonFeedbackType::FAILURE) return Relay::GameCtrl::ShowTip("扩建发现");
    SaveData().DroneModulesData.at(m_moduleType).Seen = true;
    // A tap does not run RefreshState on this card, so the marker is switched off by hand.
    m_unseenMarker->SetActive(false);
    m_popupToOpen->Show(m_moduleType, *this);
    Get<DroneModuleStatPanel>()->UpdateStats(m_moduleType, false, false);
}

ButtonFeedbackType DroneModuleSlot::GetFeedback() {
    const bool owned = SaveData().DroneModulesData.at(m_moduleType).Quantity > 0;
    return owned ? ButtonFeedbackType::SUCCESS : ButtonFeedbackType::FAILURE;
}

}  // namespace game
