/*
 * Connects a component's life to the playing of its one sequence. Both players share PlayOn and
 * StopOn and differ in where the manager comes from: the view, or a search made in Awake. A plain
 * stop restores the animated values, but only while the sequence is playing; one that has run to
 * its end keeps its final values.
 */
#include "framework/ui/animation/UIAnimationPlayer.h"

#include "framework/ui/animation/UIAnimationManager.h"

namespace VeskLib {
namespace {

// A sequence played at a priority above 0 wins over a player's; at 0 the later request wins.
constexpr int kPlayerPriority = 0;
constexpr AnimationConflictMode kPlayerConflictMode = AnimationConflictMode::KILL_IF_CURRENTLY_PLAYING;

void PlayOn(UIAnimationManager& manager, UIAnimationSequence& sequence, bool loop, float delay) {
    // The manager adds an entry for each request, so only a sequence at rest is handed over.
    if (sequence.IsPlaying) return;
    if (loop) {
        manager.LoopAnimationSequence(sequence, kPlayerPriority, delay, kPlayerConflictMode);
    } else {
        manager.PlayAnimationSequence(sequence, kPlayerPriority, delay, {}, kPlayerConflictMode);
    }
}

void StopOn(UIAnimationManager& manager, UIAnimationSequence& sequence, bool shallFinishLoop) {
    // A looping sequence asked to finish keeps its entry in the manager, and nothing is restored
    // here.
    if (shallFinishLoop && sequence.IsLooping) {
        sequence.SetNotLooping();
    } else {
        manager.StopAnimationSequence(sequence);
    }
}

}  // namespace

void UIAnimationPlayer::Play(float delay) {
    // Without a view there is no manager, and the call does nothing.
    if (const auto view = UIView()) PlayOn(view->UIAnimationManager(), m_animationSequence, m_loopAnimation, delay);
}

void UIAnimationPlayer::Stop(bool shallFinishLoop) {
    if (IsPlaying()) StopOn(UIView()->UIAnimationManager(), m_animationSequence, shallFinishLoop);
}

void UIAnimationPlayer::OnShow() {
    if (m_playOnShow) Play();
}

void UIAnimationPlayer::OnDisable() {
    UIBehaviour::OnDisable();
    // If OnHidden has already stopped the sequence, this second stop does nothing.
    Stop();
}

void UIAnimationPlayerStandalone::Play(float delay) {
    PlayOn(*m_animationManager, m_animationSequence, m_loopAnimation, delay);
}

void UIAnimationPlayerStandalone::Stop(bool shallFinishLoop) {
    if (m_animationSequence.IsPlaying) StopOn(*m_animationManager, m_animationSequence, shallFinishLoop);
}

void UIAnimationPlayerStandalone::Awake() {
    // Must run before Play, which dereferences the manager.
    m_animationManager = Owner().GetComponentInParent<UIAnimationManager>();
}

void UIAnimationPlayerStandalone::OnEnable() {
    if (m_playOnEnable) Play();
}

}  // namespace VeskLib
