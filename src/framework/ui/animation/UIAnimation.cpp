/*
 * Carries one animation through a play: it saves the original value, may show the start value
 * early, and on each step fires the events that are due and lets the handler write. The sequence
 * calls OnAboutToPlay on all its animations, then OnPlay, then Step with a time from 0 to 1. A
 * loop repeats OnPlay but not OnAboutToPlay, so relative values keep building on the first
 * original and do not drift.
 */
#include "framework/ui/animation/UIAnimation.h"

#include "engine/assets/Reflect.h"
#include "framework/ui/animation/UIAnimationSequence.h"

namespace VeskLib {
namespace {

// Elapsed time is divided by Duration, so content may not bring it down to zero.
constexpr float kMinDuration = 0.0001f;

}  // namespace

float UIAnimation::GetDelay(const UIAnimationSequence& sequence, std::size_t index) const {
    if (!IsRelativeDelay) return Delay;
    // A chain adds up: a delay of 0.2, then relative ones of 0.3 and 0.1, start at 0.2, 0.5 and
    // 0.6. If the second can't play, the third starts at 0.3. With no playable one before it,
    // Delay counts from the sequence's start.
    while (index-- > 0) {
        const UIAnimation& earlier = sequence.Animations[index];
        if (earlier.CanPlayAnimation()) return earlier.GetDelay(sequence, index) + Delay;
    }
    return Delay;
}

bool UIAnimation::CanPlayAnimation() const {
    return !AnimationDisabled && Target && Target->IsActive() && AnimationHandler->CanAnimate(*Target);
}

bool UIAnimation::CanSetValueImmediately(const UIAnimationSequence& sequence, std::size_t index) const {
    // Asks whether another animation on this property has already begun when this one starts.
    // Equal starts give a time of 0, which does not count, so both may show their values.
    return !sequence.Overrides(*this, GetDelay(sequence, index), AnimationConflictMode::KILL_IF_PLAYING_AFTER);
}

bool UIAnimation::DrivesSamePropertyAs(const UIAnimation& other) const {
    return Target == other.Target &&
           AnimationHandler->GetTargetPropertyId() == other.AnimationHandler->GetTargetPropertyId() &&
           AnimationHandler->GetTargetSubPropertyId() == other.AnimationHandler->GetTargetSubPropertyId();
}

void UIAnimation::OnAboutToPlay() {
    m_isInitialized = false;
    m_isStateSaved = false;
    if (CanPlayAnimation()) SaveState();
}

void UIAnimation::OnPlay(const UIAnimationSequence& sequence, std::size_t index, bool isFirstPlay) {
    LastNormalizedTime = kNotStarted;
    IsBeingOverridenByAnotherAnimation = false;
    if (isFirstPlay && SetValuesImmediately && CanPlayAnimation() && CanSetValueImmediately(sequence, index)) {
        Initialize();
        AnimationHandler->UpdateAnimation(*this, 0);
    }
}

void UIAnimation::Step(float normalizedTime) {
    // LastNormalizedTime stays as it was, so a target that becomes active midway still fires
    // OnStartEvent and joins at the current time.
    if (!CanPlayAnimation()) return;
    if (LastNormalizedTime < 0) {
        OnStartEvent();
        if (!m_isInitialized) Initialize();
    }
    // A long frame, such as the first after a stay in the background, may start and end an animation at once.
    if (normalizedTime >= 1 && LastNormalizedTime < 1) OnEndEvent();
    if (!IsBeingOverridenByAnotherAnimation) AnimationHandler->UpdateAnimation(*this, normalizedTime);
    // kEnded lies above 1, so IsPlaying turns false and the sequence passes over this animation
    // until the next OnPlay.
    LastNormalizedTime = normalizedTime >= 1 ? kEnded : normalizedTime;
}

void UIAnimation::RestoreState() {
    if (m_isStateSaved && Target) AnimationHandler->RestoreOriginalState(*this);
}

void UIAnimation::SaveState() {
    AnimationHandler->SaveOriginalState(*this);
    m_isStateSaved = true;
}

void UIAnimation::Initialize() {
    // A target that became active after the sequence started has no original value yet.
    if (!m_isStateSaved) SaveState();
    m_isInitialized = true;
    AnimationHandler->Prepare(*this);
}

void UIAnimation::Read(const engine::Node& node, const engine::Reader& reader) {
    Target = reader.object;
    engine::ReadFields(*this, node, reader);
    if (!AnimationHandler) node.Fail("an animation needs an AnimationHandler");
    Duration = std::max(Duration, kMinDuration);
    Delay = std::max(Delay, 0.0f);
}

}  // namespace VeskLib
