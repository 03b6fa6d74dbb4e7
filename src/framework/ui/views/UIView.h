#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/animation/UIAnimationSequence.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Raycaster;
class RectTransform;
}  // namespace engine

namespace VeskLib {

class UIAnimationManager;
class UIBehaviour;

/// What becomes of a view's object once it is hidden.
BOOST_DEFINE_ENUM_CLASS(UIViewHideBehavior, DISABLE_CANVAS, DISABLE_OBJECT, DESTROY_OBJECT)
enum class UIViewCommandType { NONE, SHOW, HIDE };

/// A screen, popup or panel. It is visible exactly while its canvas is enabled, so also while it shows and hides.
/// Every view comes alive hidden. A view inside another follows it, and remembers whether to come back with it.
class UIView : public engine::Component {
public:
    static constexpr int kExecutionOrder = -8500;

    /// Does nothing when the view is already shown or showing.
    void Show(bool instantAction = false) { Show(instantAction, true); }
    void Hide(bool instantAction = false) { Hide(instantAction, true); }
    /// The animated show and hide, for event lists.
    void Open() { Show(); }
    void Close() { Hide(); }
    void ShowAnotherView(const std::string& viewName);
    void HideAnotherView(const std::string& viewName);
    void PlaySound(const std::string& soundName);

    const std::string& ViewName() const { return m_name; }
    bool IsVisible() const;
    bool IsShowing() const { return m_isShowing; }
    bool IsHiding() const { return m_isHiding; }
    bool LastVisibilityChangeInstantaneous() const { return m_lastChangeWasInstant; }
    engine::Canvas& Canvas() const;
    engine::RectTransform& RectTransform() const;
    VeskLib::UIAnimationManager& UIAnimationManager() const;

    /// While the view walks its behaviours, these wait for the end of the walk.
    void RegisterChildUIBehaviour(UIBehaviour& behaviour);
    void UnregisterChildUIBehaviour(UIBehaviour& behaviour);

    /// The argument of the first two tells whether the change is instant.
    engine::Event<bool> OnShow, OnHide;
    engine::Event<> OnFullyShown, OnHidden;

private:
    friend class UIFrameworkSettings;
    friend class UIViewManager;

    struct UIBehaviourCommand {
        enum class Command { REGISTER, UNREGISTER };
        engine::Ref<UIBehaviour> behaviour;
        Command type;
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// A call that is not regular is the view's own housekeeping: nobody hears of it.
    void Show(bool instant, bool regular);
    void Hide(bool instant, bool regular);
    void EndShow(bool callEvents);
    void EndHide(bool callEvents);
    void SetTakesInput(bool takesInput);
    void ReleasePause();
    void ApplyHideBehaviour();
    void ApplyCamera();
    void TrackVisibility(bool isShowEvent) const;

    bool IsParentAway() const;
    void OnParentShow(bool instant);
    void OnParentHide(bool instant);
    void NotifyChildren(void (UIBehaviour::*notify)());
    void ApplyBehaviourCommands();

    std::string m_name = "NewScreen";  // empty: the object's name
    bool m_isNameless = false;
    bool m_hideOnStart = true;
    bool m_autoCreateOnStart = false;
    UIViewHideBehavior m_hideBehaviour = UIViewHideBehavior::DISABLE_OBJECT;
    bool m_pauseWhenVisible = false;
    bool m_keepOnSceneChange = true;
    bool m_autoApplyCamera = true;
    bool m_overridePlaneDistance = true;
    float m_planeDistanceOffset = 0.1f;
    UIAnimationSequence m_showAnimationSequence;
    UIAnimationSequence m_hideAnimationSequence;
    bool m_preventAnalyticsEventsOnShow = true;
    bool m_preventAnalyticsEventsOnHide = true;
    std::string m_showSound;
    std::string m_hideSound;

    mutable engine::Ref<engine::Canvas> m_canvas;
    mutable engine::Ref<VeskLib::UIAnimationManager> m_animationManager;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::Raycaster> m_raycaster;
    engine::Ref<UIView> m_parentView;
    std::vector<engine::Ref<UIBehaviour>> m_childUIBehaviours;
    std::vector<UIBehaviourCommand> m_behaviourCommandQueue;
    UIViewCommandType m_lastCommandType = UIViewCommandType::NONE;
    UIViewCommandType m_childViewStateWantedType = UIViewCommandType::NONE;
    int m_childWalkDepth = 0;  // walks nest when a behaviour hides its own view
    bool m_isShowing = false;
    bool m_isHiding = false;
    bool m_lastChangeWasInstant = false;
    bool m_shallExecuteHideBehavior = false;
    bool m_onAwakeCalled = false;
    bool m_onStartCalled = false;

    DESCRIBE(UIView, (), m_name, m_isNameless, m_hideOnStart, m_autoCreateOnStart, m_hideBehaviour, m_pauseWhenVisible,
             m_keepOnSceneChange, m_autoApplyCamera, m_overridePlaneDistance, m_planeDistanceOffset,
             m_showAnimationSequence, m_hideAnimationSequence, m_preventAnalyticsEventsOnShow,
             m_preventAnalyticsEventsOnHide, m_showSound, m_hideSound, Open, Close, ShowAnotherView, HideAnotherView,
             PlaySound)
};

}  // namespace VeskLib
