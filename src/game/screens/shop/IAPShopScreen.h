#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class ScrollView;
}

namespace game {

BOOST_DEFINE_ENUM_CLASS(EShopSection, VIP, STARTER_PACK, DAILY_DEALS, NO_ADS, GEMS_PACKS)

/// The shop: one scrolling list of sections. A singleton from the opening of the game scene.
class IAPShopScreen : public VeskLib::UIBehaviour {
public:
    void OpenShopAtSection(EShopSection shopSection);

    /// For the buttons that lead to an offer; the argument is an `EFullscreenOrigin`.
    void UpdateVIPOrigin(int origin);
    void UpdateStartOrigin(int origin);
    void UpdatePremiumOrigin(int origin);
    void UpdateProOrigin(int origin);

private:
    void Awake() override;
    void OnShow() override;
    void OnHiding() override;
    engine::Routine FocusOnceLaidOut(EShopSection shopSection);

    std::vector<engine::Ref<engine::Object>> m_shopSections;  // anchors, by `EShopSection`
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::Object> m_contentPanel;
    float m_scrollRatio = 0;  // the share of the view's height that is left above a focused section

    DESCRIBE(IAPShopScreen, (VeskLib::UIBehaviour), m_shopSections, m_scrollRect, m_contentPanel, m_scrollRatio,
             UpdateVIPOrigin, UpdateStartOrigin, UpdatePremiumOrigin, UpdateProOrigin)
};

}  // namespace game
