#pragma once

#include <memory>

#include "engine/assets/EventList.h"
#include "engine/base/Describe.h"
#include "engine/tween/Easing.h"
#include "framework/ui/animation/UIAnimationHandler.h"

namespace VeskLib {

class UIAnimationSequence;

/// One property of one object, changing over a stretch of a sequence.
class UIAnimation {
public:
    static constexpr float kNotStarted = -1;
    static constexpr float kEnded = 2;

    /// When it starts within the sequence, where it stands at `index`.
    float GetDelay(const UIAnimationSequence& sequence, std::size_t index) const;
    /// False while it is disabled, or its target is missing, inactive or disabled; every step then skips it.
    bool CanPlayAnimation() const;
    /// Only the first of a chain on one property may show its start value ahead of time.
    bool CanSetValueImmediately(const UIAnimationSequence& sequence, std::size_t index) const;
    bool DrivesSamePropertyAs(const UIAnimation& other) const;
    bool IsPlaying() const { return LastNormalizedTime >= 0 && LastNormalizedTime <= 1; }

    void OnAboutToPlay();
    void OnPlay(const UIAnimationSequence& sequence, std::size_t index, bool isFirstPlay);
    void Step(float normalizedTime);
    void RestoreState();

    /// In content the target defaults to the object that holds the sequence.
    void Read(const engine::Node& node, const engine::Reader& reader);

    engine::Ref<engine::Object> Target;
    std::string AnimationType;  // a label for people
    bool AnimationDisabled = false;
    float Duration = 0.3f;  // seconds
    float Delay = 0;
    bool IsRelativeDelay = false;  // counts from the start of the nearest earlier animation that can play
    engine::EasingType Easing = engine::EasingType::QUAD_OUT;
    bool SetValuesImmediately = true;  // shows the start value during the delay
    std::unique_ptr<UIAnimationHandler> AnimationHandler;
    engine::EventList OnStartEvent, OnEndEvent;

    float LastNormalizedTime = kNotStarted;
    /// It then keeps its timing and its events, but writes nothing.
    bool IsBeingOverridenByAnotherAnimation = false;

private:
    void SaveState();
    void Initialize();

    bool m_isInitialized = false;
    bool m_isStateSaved = false;

    DESCRIBE(UIAnimation, (), Target, AnimationType, AnimationDisabled, Duration, Delay, IsRelativeDelay, Easing,
             SetValuesImmediately, AnimationHandler, OnStartEvent, OnEndEvent)
};

}  // namespace VeskLib
