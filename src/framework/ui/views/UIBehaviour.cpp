/*
 * Merges a view's events and the component's own enabling into one run of show and hide calls.
 * `OnEnable` and `OnDisable` use the same guarded methods as the view, to catch up when it is
 * already visible. The last known state, which they share, keeps `OnShow` from running twice.
 */
#include "framework/ui/views/UIBehaviour.h"

#include "engine/base/Log.h"
#include "framework/core/registry/ApplicationHelper.h"

namespace VeskLib {

engine::Ref<UIView> UIBehaviour::UIView() const {
    if (!m_uiView) m_uiView = Owner().GetComponentInParent<VeskLib::UIView>();
    if (!m_uiView) engine::Log::Error("{} Failed to find UIView!", Name());
    return m_uiView;
}

void UIBehaviour::OnEnable() {
    if (!UIView()) return;
    m_uiView->RegisterChildUIBehaviour(*this);
    if (m_uiView->IsVisible()) {
        OnShowSafe();
        if (!m_uiView->IsShowing()) OnFullyShownSafe();
    } else if (m_lastKnowState == UIBehaviourState::SHOWN) {
        OnHiddenSafe();
    }
}

void UIBehaviour::OnDisable() {
    if (!m_uiView) return;
    m_uiView->UnregisterChildUIBehaviour(*this);
    if (!m_uiView->IsVisible()) return;
    // A view that is already hiding gets no second `OnHiding` from here.
    if (!m_uiView->IsHiding()) OnHidingSafe();
    OnHiddenSafe();
}

void UIBehaviour::OnShowSafe() {
    if (m_lastKnowState == UIBehaviourState::SHOWN) return;
    // Set before the call, so that an `OnShow` that throws is not run again until after a hide.
    m_lastKnowState = UIBehaviourState::SHOWN;
    engine::Guarded([this] { OnShow(); });
}

void UIBehaviour::OnFullyShownSafe() {
    engine::Guarded([this] { OnFullyShown(); });
}

void UIBehaviour::OnHidingSafe() {
    // The state changes even while the application quits; only the callback is left out.
    m_lastKnowState = UIBehaviourState::HIDDEN;
    if (!ApplicationHelper::IsQuitting()) engine::Guarded([this] { OnHiding(); });
}

void UIBehaviour::OnHiddenSafe() {
    m_lastKnowState = UIBehaviourState::HIDDEN;
    if (!ApplicationHelper::IsQuitting()) engine::Guarded([this] { OnHidden(); });
}

void UIBehaviour::VisibleUpdateSafe() {
    if (IsActiveAndEnabled()) engine::Guarded([this] { VisibleUpdate(); });
}

}  // namespace VeskLib
