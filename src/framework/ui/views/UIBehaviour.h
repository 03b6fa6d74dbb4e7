#pragma once

#include "engine/scene/Object.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

enum class UIBehaviourState { NONE, SHOWN, HIDDEN };

/// Base of the components that live inside a view. While enabled, one hears when its view shows and hides; enabling or
/// disabling it inside a visible view counts as a show or a hide of its own.
/// A class that overrides `OnEnable` or `OnDisable` must call the base.
class UIBehaviour : public engine::Component {
public:
    /// The nearest view on this object or above it; logs an error when there is none.
    engine::Ref<VeskLib::UIView> UIView() const;

    /// For the view. What a notification throws is logged, so that the other behaviours still get theirs.
    void OnShowSafe();
    void OnFullyShownSafe();
    void OnHidingSafe();
    void OnHiddenSafe();
    void VisibleUpdateSafe();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The view begins to show. Never twice without a hide in between.
    virtual void OnShow() {}
    virtual void OnFullyShown() {}
    virtual void OnHiding() {}
    virtual void OnHidden() {}
    /// Every frame while the view is visible, after the ordinary updates.
    virtual void VisibleUpdate() {}

private:
    mutable engine::Ref<VeskLib::UIView> m_uiView;
    UIBehaviourState m_lastKnowState = UIBehaviourState::NONE;

    DESCRIBE(UIBehaviour, ())
};

}  // namespace VeskLib
