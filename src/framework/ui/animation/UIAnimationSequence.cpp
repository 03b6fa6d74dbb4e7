/*
 * Moves one clock, PlayTime, over a set of animations and turns it into a time from 0 to 1 for
 * each. A delay is a negative PlayTime. On reaching 0 all originals are saved and the animations
 * armed; each step then feeds those that have started and not ended. When the longest one is over,
 * the sequence either ends or wraps the clock and arms again. Events may stop it during a step, so
 * IsPlaying is checked after each animation.
 */
#include "framework/ui/animation/UIAnimationSequence.h"

#include <limits>

#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/base/Time.h"

namespace VeskLib {
namespace {

constexpr float kMinSpeedScale = 0.001f;

bool Holds(AnimationConflictMode mode, float normalizedTime) {
    switch (mode) {
        case AnimationConflictMode::KILL_IF_CURRENTLY_PLAYING: return normalizedTime >= 0 && normalizedTime <= 1;
        case AnimationConflictMode::KILL_IF_PLAYING_BEFORE: return normalizedTime < 1;
        case AnimationConflictMode::KILL_IF_PLAYING_AFTER: return normalizedTime > 0;
    }
    throw std::out_of_range("mode");
}

}  // namespace

void UIAnimationSequence::Play(float delay) {
    if (IsPlaying) return;
    PlayTime = -delay;
    // Lies below 0 whatever the delay, so the first step that reaches 0 is taken as the start of a
    // new play.
    m_lastPlayTime = -std::numeric_limits<float>::infinity();
    IsPlaying = true;
    Step();
}

void UIAnimationSequence::Loop(float delay) {
    IsLooping = true;
    Play(delay);
}

void UIAnimationSequence::Stop(bool restoreState) {
    // A sequence that ended by itself is no longer playing, so a later Stop does not restore it.
    if (!IsPlaying) return;
    IsPlaying = false;
    IsLooping = false;
    PlayTime = 0;
    if (restoreState) RestoreState();
}

bool UIAnimationSequence::Step() {
    if (!IsPlaying) return false;
    PlayTime += engine::Time::RealDelta() * SpeedScale;
    if (PlayTime >= 0 && m_lastPlayTime < 0) {
        // All originals are saved before Arm lets any animation write; otherwise a second
        // animation on the same property would save the first one's start value.
        for (UIAnimation& animation : Animations) animation.OnAboutToPlay();
        Arm(true);
    }
    for (std::size_t i = 0; i < Animations.size(); ++i) {
        UIAnimation& animation = Animations[i];
        if (animation.LastNormalizedTime >= 1) continue;
        const float normalizedTime = (PlayTime - animation.GetDelay(*this, i)) / animation.Duration;
        // Rounding must not leave the last animation a hair short when the sequence ends.
        const bool isOver = PlayTime >= animation.GetDelay(*this, i) + animation.Duration;
        if (normalizedTime >= 0) animation.Step(isOver ? 1.0f : std::min(normalizedTime, 1.0f));
        if (!IsPlaying) return false;  // stopped by one of the animation's events
    }

    const float duration = GetSequenceDuration(false);
    // This stays at or above 0 when a loop wraps PlayTime, so the block that saves the originals
    // is not entered again.
    m_lastPlayTime = PlayTime;
    if (PlayTime < duration) return false;
    if (!IsLooping) {
        IsPlaying = false;
        return true;
    }
    // The leftover time is kept: with a duration of 1, a PlayTime of 2.3 becomes 0.3. Whole passes
    // skipped by a long frame are dropped, without events.
    if (duration > 0 && PlayTime > duration) PlayTime -= duration * (std::ceil(PlayTime / duration) - 1);
    Arm(false);
    return false;
}

void UIAnimationSequence::Arm(bool isFirstPlay) {
    for (std::size_t i = 0; i < Animations.size(); ++i) Animations[i].OnPlay(*this, i, isFirstPlay);
}

void UIAnimationSequence::RestoreState() {
    for (UIAnimation& animation : Animations) animation.RestoreState();
}

float UIAnimationSequence::GetSequenceDuration(bool withSpeedScale) const {
    float duration = 0;
    for (std::size_t i = 0; i < Animations.size(); ++i) {
        duration = std::max(duration, Animations[i].GetDelay(*this, i) + Animations[i].Duration);
    }
    return withSpeedScale ? duration / SpeedScale : duration;
}

bool UIAnimationSequence::Overrides(const UIAnimation& other, float time, AnimationConflictMode mode) const {
    for (std::size_t i = 0; i < Animations.size(); ++i) {
        const UIAnimation& own = Animations[i];
        // Only AnimationDisabled rules an animation out here. Leaving out `other` itself lets a
        // sequence ask about its own animations.
        if (&own == &other || own.AnimationDisabled || !own.DrivesSamePropertyAs(other)) continue;
        if (Holds(mode, (time - own.GetDelay(*this, i)) / own.Duration)) return true;
    }
    return false;
}

void UIAnimationSequence::Read(const engine::Node& node, const engine::Reader& reader) {
    // A scalar names another document, which is read in its place; a node that is neither scalar
    // nor map fills only Animations.
    if (node.IsScalar()) return Read(engine::Content::Document(node.AsText()), reader);
    if (node.IsMap()) {
        engine::ReadFields(*this, node, reader);
    } else {
        engine::ReadValue(Animations, node, reader);
    }
    // Keeps the clock moving forward, and the division in GetSequenceDuration away from zero.
    SpeedScale = std::max(SpeedScale, kMinSpeedScale);
}

}  // namespace VeskLib
