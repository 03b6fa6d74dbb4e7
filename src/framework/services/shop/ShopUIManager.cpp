/*
 * Builds the pages side by side in a slide area and turns touches into movement of that area.
 * Start only schedules Build, which Update runs a frame later. From then on Update steers the
 * drag: it begins undecided, becomes sideways once it has gone far enough, and ends in GoToPage.
 * Page n is in view when the slide area's x is -n * m_screenWidth.
 */
#include "framework/services/shop/ShopUIManager.h"

#include "engine/base/Time.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/core/input/InputHelper.h"
#include "framework/services/shop/UIShopPage.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.3f;
// A drag is measured in units of which the screen's height holds this many.
constexpr float kDragUnitsPerScreen = 2.54f;
constexpr float kSidewaysDistance = 0.1f;
constexpr float kPageTurnDistance = 0.3f;

}  // namespace

bool ShopUIManager::IsVisible() const {
    return UIView() && UIView()->IsVisible();
}

void ShopUIManager::Start() {
    m_buildFrame = Time::FrameCount() + 1;  // not a routine, which hiding the view would end
}

void ShopUIManager::OnShow() {
    for (const Ref<UIShopPage>& page : m_pages) page->OnShow();
}

void ShopUIManager::Build() {
    // Cleared so that Update builds the pages only once.
    m_buildFrame.reset();
    m_screenWidth = RectTransform::Of(*m_shopPanelTransform->Owner().Parent()).Size().x;
    for (const ShopPage& definition : m_shopSettings->ShopPage) {
        UIShopPage& page = Instantiate(*definition.PageTemplate, m_slideArea);
        RectTransform& rect = RectTransform::Of(page.Owner());
        // The page is appended below, so the size is still its own index: with a width of 1000,
        // the third page is shifted by 2 * 1000.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(m_screenWidth * static_cast<float>(m_pages.size()), 0));
        page.Init(definition);
        m_pages.emplace_back(&page);
    }
    // For the page that is already current this only slides the area there; no event is raised.
    GoToPage(m_currentPageIndex);
    // The page heights are read below, so the layout is rebuilt before measuring and again once
    // the tallest height is set.
    m_layoutContainer->RebuildLayout();
    BuildBottomPanels();

    float tallest = 0;
    for (const Ref<UIShopPage>& page : m_pages) tallest = std::max(tallest, RectTransform::Of(page->Owner()).Size().y);
    m_shopPanelTransform->Owner().GetComponent<LayoutElement>()->preferredHeight = tallest;
    m_layoutContainer->RebuildLayout();

    if (IsVisible()) OnShow();  // a view that starts hidden gets here only once it is showing
}

void ShopUIManager::BuildBottomPanels() {
    for (const ShopPage& page : m_shopSettings->ShopPage) {
        if (!page.BottomTemplate || m_bottomTemplateInstances.contains(page.BottomTemplate)) continue;
        m_bottomTemplateInstances[page.BottomTemplate] =
            &Instantiate(*page.BottomTemplate, m_bottomPanelContainer, [](Object& panel) { panel.SetActive(false); });
    }
    if (const Ref<Object> panel = BottomPanelOf(m_currentPageIndex)) panel->SetActive(true);
}

Ref<Object> ShopUIManager::BottomPanelOf(int page) const {
    // A page without a template finds no entry, since BuildBottomPanels stores none for it, and so
    // gets null.
    const Ref<Object>* panel = m_bottomTemplateInstances.Find(m_shopSettings->ShopPage.at(page).BottomTemplate);
    return panel ? *panel : nullptr;
}

void ShopUIManager::GoToPage(int pageNumber) {
    // Before Build has run m_pages is empty, so this refuses every page.
    if (pageNumber < 0 || pageNumber >= std::ssize(m_pages) || m_drag == Drag::Sideways) return;
    // The current page stays allowed while locked, so that an interrupted drag can slide back into
    // place.
    if (LockControls && pageNumber != m_currentPageIndex) return;
    m_move.Kill();
    m_move = Tweens::MoveLocalAxis(*m_slideArea, 0, -m_screenWidth * static_cast<float>(pageNumber), kMoveSeconds);
    if (pageNumber == m_currentPageIndex) return;

    // Raised while m_currentPageIndex still holds the old page.
    OnPageChanged(pageNumber, m_currentPageIndex);
    const Ref<Object> oldPanel = BottomPanelOf(std::exchange(m_currentPageIndex, pageNumber));
    const Ref<Object> newPanel = BottomPanelOf(pageNumber);
    // Neighbouring pages with a shared panel keep it on screen, without a new pop.
    if (newPanel == oldPanel) return;
    if (oldPanel) oldPanel->SetActive(false);
    if (!newPanel) return;
    newPanel->SetActive(true);
    Tweens::Scale(*newPanel, 1, kMoveSeconds).From(kZero).Ease(EasingType::BACK_OUT);
}

void ShopUIManager::Update() {
    if (m_buildFrame && Time::FrameCount() >= *m_buildFrame) Build();
    // Hiding the view, locking the controls or a running slide cancels a drag, and no new one
    // starts meanwhile.
    if (!IsVisible() || LockControls || m_move.IsPlaying()) {
        if (m_drag != Drag::None) EndDrag(m_currentPageIndex);
    } else if (m_drag != Drag::None) {
        FollowDrag();
    } else if (InputHelper::IsTouchDown(0)) {
        m_dragStart = InputHelper::GetTouchPosition(0);
        m_drag = Drag::Undecided;
    }
}

void ShopUIManager::FollowDrag() {
    const Vec2 moved = InputHelper::GetTouchPosition(0) - m_dragStart;
    // Both axes are divided by the height, so the thresholds don't depend on the screen's shape.
    // On a screen 1000 high, 40 across give 0.1016 and count as sideways, and 119 give 0.302 and
    // turn the page.
    const Vec2 distance = glm::abs(moved) / Screen::Size().y * kDragUnitsPerScreen;
    if (!InputHelper::IsTouch(0)) {
        if (m_drag != Drag::Sideways) {
            m_drag = Drag::None;
            return;
        }
        // A touch that vanishes without being lifted turns no page and slides back.
        const bool turns = InputHelper::IsTouchUp(0) && distance.x > kPageTurnDistance;
        // Moving left leads to the next page; the clamp keeps a swipe beyond the first or last
        // page on that page.
        return EndDrag(Clamp(m_currentPageIndex + (turns ? (moved.x < 0 ? 1 : -1) : 0), 0, PageAmount() - 1));
    }
    // A mostly vertical touch stays undecided and can still become sideways later.
    if (distance.x >= kSidewaysDistance && distance.x >= distance.y) m_drag = Drag::Sideways;
    if (m_drag != Drag::Sideways) return;

    Vec3 position = m_slideArea->LocalPosition();
    // In page widths: on page 1, a drag of a quarter screen to the left gives -0.25 - 1 = -1.25.
    // The clamp below stops the area at the first and last page.
    const float pages = moved.x / Screen::Size().x - static_cast<float>(m_currentPageIndex);
    position.x = m_screenWidth * Clamp(pages, static_cast<float>(1 - PageAmount()), 0.0f);
    m_slideArea->SetLocalPosition(position);
}

void ShopUIManager::EndDrag(int page) {
    // Has to come first, because GoToPage refuses while the drag is sideways.
    m_drag = Drag::None;
    GoToPage(page);
}

}  // namespace VeskLib
