#pragma once

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "framework/services/shop/ShopSettings.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class RectTransform;
}

namespace VeskLib {

/// A shop of pages that lie side by side and are swiped through. The pages are built in the frame after it starts.
class ShopUIManager : public UIBehaviour {
public:
    /// Refused during a sideways drag, and for another page while the controls are locked.
    void GoToPage(int pageNumber);
    void GoToNextPage() { GoToPage(m_currentPageIndex + 1); }
    void GoToPreviousPage() { GoToPage(m_currentPageIndex - 1); }

    int CurrentPageIndex() const { return m_currentPageIndex; }
    int PageAmount() const { return static_cast<int>(m_shopSettings->ShopPage.size()); }
    UIShopPage& CurrentPage() const { return *m_pages.at(m_currentPageIndex); }
    const std::vector<engine::Ref<UIShopPage>>& UIShopPages() const { return m_pages; }
    const VeskLib::ShopSettings& ShopSettings() const { return *m_shopSettings; }
    bool IsVisible() const;

    bool LockControls = false;
    /// The new page and the old one.
    engine::Event<int, int> OnPageChanged;

private:
    enum class Drag { None, Undecided, Sideways };

    void Awake() override { m_currentPageIndex = m_shopSettings->StartPage; }
    void Start() override;
    void Update() override;
    void OnShow() override;
    void Build();
    void BuildBottomPanels();
    engine::Ref<engine::Object> BottomPanelOf(int page) const;
    void FollowDrag();
    void EndDrag(int page);

    engine::Ref<VeskLib::ShopSettings> m_shopSettings;
    engine::Ref<engine::RectTransform> m_shopPanelTransform;
    engine::Ref<engine::Object> m_slideArea;
    engine::Ref<engine::RectTransform> m_layoutContainer;
    engine::Ref<engine::Object> m_bottomPanelContainer;

    std::vector<engine::Ref<UIShopPage>> m_pages;
    engine::OrderedMap<engine::Ref<engine::Object>, engine::Ref<engine::Object>> m_bottomTemplateInstances;
    std::optional<std::int64_t> m_buildFrame;
    int m_currentPageIndex = 0;
    float m_screenWidth = 0;  // of a page, in canvas units
    engine::Tween m_move;
    Drag m_drag = Drag::None;
    engine::Vec2 m_dragStart{0};

    DESCRIBE(ShopUIManager, (), m_shopSettings, m_shopPanelTransform, m_slideArea, m_layoutContainer,
             m_bottomPanelContainer, GoToPage, GoToNextPage, GoToPreviousPage)
};

}  // namespace VeskLib
