#pragma once

#include <vector>

#include "engine/canvas/Text.h"
#include "framework/ui/animation/UIAnimationPlayer.h"
#include "game/screens/inventory/LevelStars.h"

namespace game {

/// What the panels above the grids of weapons and of modules share: the item's stars and kills, and the little
/// animation, played by the `UIAnimationPlayer` on the same object, that draws the eye to a change.
class InventoryStatPanel : public VeskLib::UIBehaviour {
protected:
    void PlayRefreshAnimation() {
        if (IsActiveAndEnabled()) Owner().GetComponent<VeskLib::UIAnimationPlayer>()->Play();
    }
    void ShowKills(int count) {
        m_killCountPanel->SetActive(count > 0);
        m_killCount->SetText(std::to_string(count));
    }

    std::vector<engine::Ref<engine::Object>> m_stars;
    engine::Ref<VeskLib::UIView> m_slotPopup;

private:
    engine::Ref<engine::Text> m_killCount;
    engine::Ref<engine::Object> m_killCountPanel;

    DESCRIBE(InventoryStatPanel, (VeskLib::UIBehaviour), m_stars, m_slotPopup, m_killCount, m_killCountPanel)
};

}  // namespace game
