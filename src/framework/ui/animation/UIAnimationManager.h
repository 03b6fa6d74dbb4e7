#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "framework/ui/animation/UIAnimationSequence.h"

namespace VeskLib {

/// Steps the sequences of one view. Where two drive the same property, the higher priority wins, and then the later
/// request. It only refers to the sequences, and forgets those whose owner is gone.
class UIAnimationManager : public engine::Component {
public:
    using AnimationConflictMode = VeskLib::AnimationConflictMode;

    /// `onFinished` is called at once for an empty sequence, and never for one that this manager stops.
    void PlayAnimationSequence(UIAnimationSequence& sequence, int priority, float delay,
                               std::function<void()> onFinished, AnimationConflictMode conflictMode);
    void LoopAnimationSequence(UIAnimationSequence& sequence, int priority, float delay,
                               AnimationConflictMode conflictMode);
    /// Stopping restores what the sequence animated.
    void StopAnimationSequence(UIAnimationSequence& sequence);
    void StopAllAnimationSequence();
    void ChangeAnimationPriority(const UIAnimationSequence& sequence, int newPriority);

private:
    struct UIAnimationSequenceEntry {
        engine::Ref<UIAnimationSequence> Sequence;
        std::function<void()> OnFinished;
        int Priority;
        AnimationConflictMode ConflictMode;
    };

    void LateUpdate() override;
    void ResolveConflicts();
    void StepSequences();
    std::vector<UIAnimationSequenceEntry>::iterator FindEntry(const UIAnimationSequence& sequence);

    std::vector<UIAnimationSequenceEntry> m_playingAnimationSequences;
    std::vector<UIAnimationSequenceEntry> m_finishedAnimationsSequences;

    DESCRIBE(UIAnimationManager, ())
};

}  // namespace VeskLib
