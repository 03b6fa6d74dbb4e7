#pragma once

#include <vector>

#include "framework/ui/animation/UIAnimation.h"

namespace VeskLib {

/// Which animations of a stronger sequence silence a weaker one on the same property: those that run now, those that
/// have not ended, or those that have started.
enum class AnimationConflictMode { KILL_IF_CURRENTLY_PLAYING, KILL_IF_PLAYING_BEFORE, KILL_IF_PLAYING_AFTER };

/// Animations that play together on real time. A `UIAnimationManager` usually steps it; without one, its owner calls
/// `Step` once a frame.
class UIAnimationSequence : public engine::Tracked {
public:
    UIAnimationSequence() = default;
    UIAnimationSequence(UIAnimationSequence&&) = default;
    UIAnimationSequence& operator=(UIAnimationSequence&&) = default;

    /// Both take the first step at once, and neither restarts a sequence that is playing.
    void Play(float delay = 0);
    void Loop(float delay = 0);
    void Stop(bool restoreState);
    /// Makes the current pass the last.
    void SetNotLooping() { IsLooping = false; }
    /// Answers whether the sequence has just ended.
    bool Step();
    /// Puts back the values that the animated properties had when the sequence started.
    void RestoreState();
    float GetSequenceDuration(bool withSpeedScale) const;
    /// Whether, at `time`, one of these animations holds the property that `other` drives.
    bool Overrides(const UIAnimation& other, float time, AnimationConflictMode mode) const;

    /// Content may give just the list of animations, or the path of a sequence to read as if it stood here.
    void Read(const engine::Node& node, const engine::Reader& reader);

    std::vector<UIAnimation> Animations;
    float SpeedScale = 1;
    float PlayTime = 0;  // seconds; negative during the start delay
    bool IsPlaying = false;
    bool IsLooping = false;

private:
    void Arm(bool isFirstPlay);

    float m_lastPlayTime = 0;

    DESCRIBE(UIAnimationSequence, (), Animations, SpeedScale)
};

}  // namespace VeskLib
