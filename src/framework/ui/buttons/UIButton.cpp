/*
 * Puts feedback and a cooldown ahead of a button's click. `OnPreClick`, hooked up in `Awake`,
 * starts the cooldown and then picks a feedback type, which `PlayFeedback` turns into a definition
 * for `Play`. Two states are kept apart: `m_interactable` is what callers want, while the
 * `Button`'s own flag is also forced to false during a cooldown. `EndCooldown` copies the first to
 * the second, so a direct change of the `Button`'s flag lasts only until then.
 */
#include "framework/ui/buttons/UIButton.h"

#include "engine/assets/Reflect.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/canvas/Button.h"
#include "framework/core/registry/Singleton.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "framework/ui/animation/PunchHandlers.h"
#include "framework/ui/animation/UIAnimationManager.h"

namespace VeskLib {
namespace {

constexpr int kFeedbackPriority = 5;

// A definition holds a sequence, which can be moved but not copied, so each feedback needs its own
// call. Sound and haptic keep the defaults of the struct.
UIButton::FeedbackDefinition PunchFeedback(engine::Object& target) {
    UIButton::FeedbackDefinition feedback;
    UIAnimation& punch = feedback.m_clickAnimationSequence.Animations.emplace_back();
    punch.Target = &target;
    punch.AnimationType = "PUNCH SCALE";
    punch.AnimationHandler = std::make_unique<UIAnimationPunchScaleHandler>();
    return feedback;
}

}  // namespace

engine::Button& UIButton::Button() const {
    return *Owner().GetComponent<engine::Button>();
}

// During a cooldown only the wish is stored, and `EndCooldown` applies it: with true the button
// still refuses clicks until then.
void UIButton::SetInteractable(bool interactable) {
    m_interactable = interactable;
    Button().interactable = interactable && !m_isInClickCooldown;
}

void UIButton::PlayFeedback(FeedbackType type) {
    if (!m_hasMultipleFeedbacks) return Play(m_defaultFeedback);
    // A type without a definition plays nothing at all; it does not fall back to the default
    // feedback.
    if (FeedbackDefinition* feedback = m_feedbackDefinitions.Find(type)) return Play(*feedback);
    engine::Log::Warning("UIButton {} is missing feedback {}!", Name(), engine::EnumName(type));
}

void UIButton::ResetFeedbacks() {
    m_defaultFeedback = PunchFeedback(Owner());
    m_feedbackDefinitions.clear();
    m_feedbackDefinitions[FeedbackType::SUCCESS] = PunchFeedback(Owner());
}

void UIButton::Read(const engine::Node& node, const engine::Reader& reader) {
    // The defaults must be there before the fields are read, but a button that already has
    // definitions keeps them.
    if (m_feedbackDefinitions.empty()) ResetFeedbacks();
    engine::ReadFields(*this, node, reader);
    // `ReadFields` fills the field directly, so it goes through the setter once more to turn a
    // negative duration into 0.
    SetClickCooldownDuration(m_clickCooldownDuration);
}

void UIButton::Awake() {
    Button().onPreClick.Add(this, &UIButton::OnPreClick);
    // Takes over the state that the `Button` starts with. Otherwise the first `EndCooldown` would
    // enable a button that was meant to start disabled.
    m_interactable = Button().interactable;
}

void UIButton::Start() {
    // The provider is looked up only where its answer can matter. In the other cases it stays null
    // and `OnPreClick` takes `SUCCESS`.
    if (PreventPlayFeedbackAutomatically || !m_hasMultipleFeedbacks || !m_feedbackProviderObject) return;
    m_feedbackProvider = m_feedbackProviderObject->GetComponent<IButtonFeedbackProvider>();
}

void UIButton::VisibleUpdate() {
    if (!m_isInClickCooldown) return;
    m_clickCooldown -= engine::Time::RealDelta();
    if (m_clickCooldown <= 0) EndCooldown();
}

void UIButton::OnPreClick() {
    if (m_clickCooldownDuration > 0) {
        m_isInClickCooldown = true;
        m_clickCooldown = m_clickCooldownDuration;
        // `m_interactable` is left alone here, since `EndCooldown` restores the button from it.
        Button().interactable = false;
    }
    if (PreventPlayFeedbackAutomatically) return;
    PlayFeedback(m_feedbackProvider ? m_feedbackProvider->GetFeedback() : FeedbackType::SUCCESS);
}

// Hiding the view also leads here, even with no cooldown running; the wanted state is then just
// applied again.
void UIButton::EndCooldown() {
    m_clickCooldown = 0;
    m_isInClickCooldown = false;
    Button().interactable = m_interactable;
}

void UIButton::Play(FeedbackDefinition& feedback) {
    const auto view = UIView();
    if (!view) return;
    UIAnimationManager& animations = view->UIAnimationManager();
    // All sequences of this button are stopped, including the one about to play, because
    // `UIAnimationSequence::Play` does not restart one that is still playing.
    animations.StopAnimationSequence(m_defaultFeedback.m_clickAnimationSequence);
    for (auto& [type, other] : m_feedbackDefinitions) animations.StopAnimationSequence(other.m_clickAnimationSequence);
    animations.PlayAnimationSequence(feedback.m_clickAnimationSequence, kFeedbackPriority, 0, {},
                                     AnimationConflictMode::KILL_IF_CURRENTLY_PLAYING);
    engine::Audio::Play(feedback.m_clickSound);
    engine::Haptics::Play(feedback.m_hapticType);
    // An event named "Buy" in a view named "Shop" is sent as "View:Shop:Button:Buy".
    if (const auto analytics = Get<AnalyticManager>(); analytics && !feedback.m_analyticsEventName.empty()) {
        analytics->TrackDesignEvent("View:" + view->ViewName() + ":Button:" + feedback.m_analyticsEventName);
    }
}

}  // namespace VeskLib
