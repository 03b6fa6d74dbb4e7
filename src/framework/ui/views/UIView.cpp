/*
 * Takes a view from its silent hide in Awake through instant or animated changes of visibility.
 * Show and Hide set the state flags, tell subscribers and child behaviours, then reach EndShow or
 * EndHide, either at once or from the animation's end callback. Listeners may reverse a change
 * while it is being announced, so both methods set their flags first and test them again
 * afterwards. Nested views follow their parent through its events and keep their own wish in
 * m_childViewStateWantedType.
 */
#include "framework/ui/views/UIView.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Raycaster.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/time/PauseManager.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "framework/ui/animation/UIAnimationManager.h"
#include "framework/ui/views/UIBehaviour.h"
#include "framework/ui/views/UIFrameworkSaveData.h"
#include "framework/ui/views/UIViewManager.h"

namespace VeskLib {

using engine::Ref;

namespace {

constexpr int kVisibilityPriority = 10;
/// A view that starts this early in the run appears without animation.
constexpr int kInstantStartFrames = 2;

/// The camera drawn first of those that see the layer.
Ref<engine::Camera> FindCameraFor(int layer) {
    // Each layer is one bit of the mask: layer 5 is tested with 1 << 5, which is 32.
    for (engine::Camera* camera : engine::Camera::All()) {
        if (camera->cullingMask & (1u << layer)) return camera;
    }
    return engine::Camera::Main();
}

}  // namespace

bool UIView::IsVisible() const {
    return Canvas().IsEnabled();
}

// Looked up on first use rather than in Awake, because a nested view may ask its parent for
// visibility before the parent has come alive. The object must carry a canvas.
engine::Canvas& UIView::Canvas() const {
    if (!m_canvas) m_canvas = Owner().GetComponent<engine::Canvas>();
    return *m_canvas;
}

engine::RectTransform& UIView::RectTransform() const {
    return engine::RectTransform::Of(Owner());
}

UIAnimationManager& UIView::UIAnimationManager() const {
    if (!m_animationManager) m_animationManager = Owner().GetComponent<VeskLib::UIAnimationManager>();
    return *m_animationManager;
}

void UIView::Awake() {
    m_onAwakeCalled = true;
    // The name must be settled before registration, since the manager uses it as the key.
    if (m_name.empty()) m_name = Name();
    const Ref<engine::Object> parent = Owner().Parent();
    if (!m_isNameless) {
        if (const auto manager = Get<UIViewManager>()) manager->RegisterAliveView(*this);
        if (!parent && m_keepOnSceneChange) engine::Scenes::KeepAcrossLoads(Owner());
    }
    m_canvasGroup = Owner().GetComponent<engine::CanvasGroup>();
    m_raycaster = Owner().GetComponent<engine::Raycaster>();
    // The search starts at the parent object, so a view can't become its own parent.
    if (parent) m_parentView = parent->GetComponentInParent<UIView>();
    if (m_parentView) {
        m_parentView->OnShow.Add(this, &UIView::OnParentShow);
        m_parentView->OnHide.Add(this, &UIView::OnParentHide);
        // The parent's object is about to be deactivated, which would leave this view hiding for ever.
        m_parentView->OnHidden.Add(this, [this] {
            if (!m_isHiding) return;
            UIAnimationManager().StopAllAnimationSequence();
            // Tested again because stopping the sequences may already have finished the hide, and
            // EndHide must not run twice for it.
            if (m_isHiding) EndHide(true);
        });
    }
    // Instant and not regular, so no sound, event or animation. The hide behaviour waits, as Start
    // has not run yet.
    Hide(true, false);
    m_lastCommandType = UIViewCommandType::NONE;
    m_childViewStateWantedType = UIViewCommandType::NONE;
}

// An object can be activated while its parent view is away. Under an invisible parent this view
// vanishes silently, and under a hiding one it plays its own hide alongside.
void UIView::OnEnable() {
    if (!m_parentView) return;
    if (!m_parentView->IsVisible()) {
        Hide(true, false);
    } else if (m_parentView->IsHiding()) {
        Hide(false, true);
    }
}

void UIView::Start() {
    ApplyCamera();
    // A DESTROY_OBJECT view is shown even with m_hideOnStart set, because the hide in Awake can
    // leave its destruction due at the next Update. Show cancels that once it gets past its early
    // returns.
    if (!m_hideOnStart || m_hideBehaviour == UIViewHideBehavior::DESTROY_OBJECT) {
        Show(engine::Time::FrameCount() < kInstantStartFrames);
    }
    // Set after Show, so that a hide finished by a listener during Start still leaves the hide
    // behaviour to Update.
    m_onStartCalled = true;
}

void UIView::Update() {
    if (m_shallExecuteHideBehavior) ApplyHideBehaviour();
}

void UIView::LateUpdate() {
    if (IsVisible()) NotifyChildren(&UIBehaviour::VisibleUpdateSafe);
}

void UIView::OnDestroy() {
    if (const auto manager = Get<UIViewManager>()) manager->UnregisterAliveView(*this);
    ReleasePause();
}

void UIView::ApplyCamera() {
    engine::Canvas& canvas = Canvas();
    if (m_autoApplyCamera && !canvas.camera) canvas.camera = FindCameraFor(Owner().Layer());
    // With a near plane of 0.3 and the default offset of 0.1 the canvas lies at 0.4, just beyond
    // the near plane.
    if (canvas.camera && m_overridePlaneDistance)
        canvas.planeDistance = canvas.camera->nearPlane + m_planeDistanceOffset;
}

void UIView::Show(bool instant, bool regular) {
    if (IsVisible() && !m_isHiding) return;
    // Recorded before the parent is checked: a view asked for while its parent is away appears
    // later, when OnParentShow reads this wish.
    m_childViewStateWantedType = UIViewCommandType::SHOW;
    if (regular && IsParentAway()) return;

    UIAnimationManager().StopAnimationSequence(m_hideAnimationSequence);
    if (m_isHiding) m_hideAnimationSequence.RestoreState();  // it may have ended, with its callback still to come
    m_shallExecuteHideBehavior = false;
    // The end callbacks compare against this, so a hide callback that arrives late finds SHOW and
    // does nothing.
    m_lastCommandType = UIViewCommandType::SHOW;
    Canvas().SetEnabled(true);
    SetTakesInput(true);
    m_isShowing = true;
    m_isHiding = false;
    m_lastChangeWasInstant = instant;
    // Activation comes after the flags are set, since it can run OnEnable, which may hide the view
    // again and must find a consistent state.
    if (m_hideBehaviour == UIViewHideBehavior::DISABLE_OBJECT) Owner().SetActive(true);
    // Here and below, a behaviour or a subscriber may have hidden the view again.
    if (!m_isShowing) return;

    if (regular || !instant) PlaySound(m_showSound);
    if (m_pauseWhenVisible) Get<PauseManager>()->AddPauseToken(this);
    if (regular) {
        TrackVisibility(true);
        OnShow(instant);
        if (m_isShowing) NotifyChildren(&UIBehaviour::OnShowSafe);
    }
    if (!m_isShowing) return;
    if (instant) return EndShow(regular);
    const auto end = [this] {
        if (m_lastCommandType == UIViewCommandType::SHOW) EndShow(true);
    };
    UIAnimationManager().PlayAnimationSequence(m_showAnimationSequence, kVisibilityPriority, 0, end,
                                               AnimationConflictMode::KILL_IF_PLAYING_BEFORE);
}

// Mirrors Show, but a view whose parent is already invisible skips sound, events and animation, as
// nobody could see them.
void UIView::Hide(bool instant, bool regular) {
    if (!IsVisible() || m_isHiding) {
        // Nothing is left to hide, but the wish changes: the view will now stay away when its
        // parent returns.
        if (regular && IsParentAway()) m_childViewStateWantedType = UIViewCommandType::HIDE;
        return;
    }
    m_childViewStateWantedType = UIViewCommandType::HIDE;
    // The pause ends as the hide begins, not when its animation is over.
    ReleasePause();
    if (regular && m_parentView && !m_parentView->IsVisible()) return EndHide(false);

    m_lastCommandType = UIViewCommandType::HIDE;
    SetTakesInput(false);
    m_isShowing = false;
    m_isHiding = true;
    m_lastChangeWasInstant = instant;
    if (regular || !instant) PlaySound(m_hideSound);
    if (regular) {
        TrackVisibility(false);
        OnHide(instant);
        if (m_isHiding) NotifyChildren(&UIBehaviour::OnHidingSafe);
    }
    if (!m_isHiding) return;  // shown again by a behaviour or a subscriber
    if (instant) {
        UIAnimationManager().StopAllAnimationSequence();
        return EndHide(regular);
    }
    UIAnimationManager().StopAnimationSequence(m_showAnimationSequence);
    const auto end = [this] {
        if (m_lastCommandType == UIViewCommandType::HIDE) EndHide(true);
    };
    UIAnimationManager().PlayAnimationSequence(m_hideAnimationSequence, kVisibilityPriority, 0, end,
                                               AnimationConflictMode::KILL_IF_PLAYING_AFTER);
}

void UIView::EndShow(bool callEvents) {
    m_isShowing = false;
    if (!callEvents) return;
    OnFullyShown();
    NotifyChildren(&UIBehaviour::OnFullyShownSafe);
}

void UIView::EndHide(bool callEvents) {
    // The canvas goes off before anything else, so OnHidden listeners see an invisible view, and a
    // visible one afterwards means that somebody showed it again. The sequences are also reset out
    // of sight.
    Canvas().SetEnabled(false);
    m_isHiding = false;
    m_hideAnimationSequence.RestoreState();
    m_showAnimationSequence.RestoreState();
    if (callEvents) {
        OnHidden();
        if (!IsVisible()) NotifyChildren(&UIBehaviour::OnHiddenSafe);
    }
    if (IsVisible()) return;  // shown again by a behaviour or a subscriber
    if (m_onStartCalled) {
        ApplyHideBehaviour();
    } else {
        // Deactivating the object now would hold back its Start, so Update does it later.
        m_shallExecuteHideBehavior = true;
    }
}

void UIView::SetTakesInput(bool takesInput) {
    if (m_canvasGroup) m_canvasGroup->interactable = takesInput;
    if (m_raycaster) m_raycaster->SetEnabled(takesInput);
}

void UIView::ReleasePause() {
    if (!m_pauseWhenVisible) return;
    // Also reached when no token was added, as from the hide in Awake. The manager may be absent.
    if (const auto pause = Get<PauseManager>()) pause->RemovePauseToken(this, false);
}

void UIView::ApplyHideBehaviour() {
    if (m_hideBehaviour == UIViewHideBehavior::DISABLE_OBJECT) Owner().SetActive(false);
    if (m_hideBehaviour == UIViewHideBehavior::DESTROY_OBJECT) engine::Destroy(&Owner());
}

// Sends the running count with the event: the third counted show of a view named Shop sends
// "View:Shop:Show" with 3. The count grows only when an event is sent, and both prevent flags are
// true by default, so content has to clear them first.
void UIView::TrackVisibility(bool isShowEvent) const {
    const bool isPrevented = isShowEvent ? m_preventAnalyticsEventsOnShow : m_preventAnalyticsEventsOnHide;
    const auto manager = Get<UIViewManager>();
    if (m_isNameless || isPrevented || !manager || !IsSingletonSet<AnalyticManager>()) return;
    UIFrameworkSaveData& record = manager->UIFrameworkSaveData();
    const int count = ++(isShowEvent ? record.UIViewShowCount : record.UIViewHideCount)[m_name];
    Get<AnalyticManager>()->TrackDesignEvent("View:" + m_name + (isShowEvent ? ":Show" : ":Hide"),
                                             static_cast<float>(count));
}

void UIView::ShowAnotherView(const std::string& viewName) {
    Get<UIViewManager>()->ShowView(viewName);
}

void UIView::HideAnotherView(const std::string& viewName) {
    const Ref<UIView> view = Get<UIViewManager>()->GetView(viewName);
    if (!view) return engine::Log::Error("Trying to hide a view which does not exist: {}!", viewName);
    view->Hide();
}

void UIView::PlaySound(const std::string& soundName) {
    engine::Audio::Play(soundName);
}

bool UIView::IsParentAway() const {
    return m_parentView && (!m_parentView->IsVisible() || m_parentView->IsHiding());
}

void UIView::OnParentShow(bool instant) {
    if (m_childViewStateWantedType == UIViewCommandType::SHOW) Show(instant);
}

void UIView::OnParentHide(bool instant) {
    // Hide overwrites the wish with HIDE. Putting the old one back lets a child that wanted SHOW
    // return with its parent, while one that was hidden by itself stays hidden.
    const UIViewCommandType wanted = m_childViewStateWantedType;
    Hide(instant);
    m_childViewStateWantedType = wanted;
}

void UIView::RegisterChildUIBehaviour(UIBehaviour& behaviour) {
    m_behaviourCommandQueue.push_back({&behaviour, UIBehaviourCommand::Command::REGISTER});
    ApplyBehaviourCommands();
}

void UIView::UnregisterChildUIBehaviour(UIBehaviour& behaviour) {
    m_behaviourCommandQueue.push_back({&behaviour, UIBehaviourCommand::Command::UNREGISTER});
    ApplyBehaviourCommands();
}

void UIView::NotifyChildren(void (UIBehaviour::*notify)()) {
    // The depth keeps the list unchanged while it is walked, because adding or erasing an element
    // would invalidate the loop's iterators. With a walk inside a walk, the inner one ends at
    // depth 1 and leaves the queue to the outer one.
    ++m_childWalkDepth;
    for (const Ref<UIBehaviour>& child : m_childUIBehaviours) {
        if (child && child->IsActiveAndEnabled()) (child.Get()->*notify)();
    }
    --m_childWalkDepth;
    ApplyBehaviourCommands();
}

void UIView::ApplyBehaviourCommands() {
    if (m_childWalkDepth > 0) return;
    // Commands run in the order they came, so a behaviour that registers and unregisters during
    // one walk ends up off the list. Unregistering an unknown behaviour has no effect.
    for (const auto& [behaviour, type] : m_behaviourCommandQueue) {
        if (type == UIBehaviourCommand::Command::REGISTER) {
            m_childUIBehaviours.push_back(behaviour);
        } else if (const auto found = std::ranges::find(m_childUIBehaviours, behaviour);
                   found != m_childUIBehaviours.end()) {
            m_childUIBehaviours.erase(found);
        }
    }
    m_behaviourCommandQueue.clear();
}

}  // namespace VeskLib
