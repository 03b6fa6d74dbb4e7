/*
 * Keeps a list of requested sequences in the order they came and advances them once per
 * LateUpdate. Each pass drops entries whose sequence is gone, marks the animations that lose a
 * conflict, steps the sequences and last runs the callbacks of those that ended. Conflicts are
 * settled before stepping so that a loser writes nothing in the same pass. Finished entries wait
 * in a second list, which is emptied before the pass ends.
 */
#include "framework/ui/animation/UIAnimationManager.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Log.h"

namespace VeskLib {

void UIAnimationManager::PlayAnimationSequence(UIAnimationSequence& sequence, int priority, float delay,
                                               std::function<void()> onFinished, AnimationConflictMode conflictMode) {
    if (sequence.Animations.empty()) {
        if (onFinished) onFinished();
        return;
    }
    sequence.Play(delay);
    m_playingAnimationSequences.push_back({&sequence, std::move(onFinished), priority, conflictMode});
}

void UIAnimationManager::LoopAnimationSequence(UIAnimationSequence& sequence, int priority, float delay,
                                               AnimationConflictMode conflictMode) {
    if (sequence.Animations.empty()) return;
    // Set before playing, because Play takes a first step at once and that step may read it.
    sequence.IsLooping = true;
    PlayAnimationSequence(sequence, priority, delay, {}, conflictMode);
}

void UIAnimationManager::StopAnimationSequence(UIAnimationSequence& sequence) {
    sequence.Stop(true);
    const auto entry = FindEntry(sequence);
    if (entry != m_playingAnimationSequences.end()) m_playingAnimationSequences.erase(entry);
}

void UIAnimationManager::StopAllAnimationSequence() {
    // Latest first: a later sequence may have saved a value that an earlier one was in the middle of changing.
    for (const UIAnimationSequenceEntry& entry : m_playingAnimationSequences | std::views::reverse) {
        if (entry.Sequence) entry.Sequence->Stop(true);
    }
    m_playingAnimationSequences.clear();
}

void UIAnimationManager::ChangeAnimationPriority(const UIAnimationSequence& sequence, int newPriority) {
    const auto entry = FindEntry(sequence);
    // The new priority counts from the next ResolveConflicts; animations already marked as
    // overridden keep their mark.
    if (entry != m_playingAnimationSequences.end()) entry->Priority = newPriority;
}

std::vector<UIAnimationManager::UIAnimationSequenceEntry>::iterator UIAnimationManager::FindEntry(
    const UIAnimationSequence& sequence) {
    return std::ranges::find(m_playingAnimationSequences, &sequence,
                             [](const UIAnimationSequenceEntry& entry) { return entry.Sequence.Get(); });
}

void UIAnimationManager::LateUpdate() {
    if (m_playingAnimationSequences.empty()) return;
    // The two calls below dereference each entry's Sequence, so the empty ones must go first.
    std::erase_if(m_playingAnimationSequences, [](const UIAnimationSequenceEntry& entry) { return !entry.Sequence; });
    ResolveConflicts();
    StepSequences();
    // They were gathered last to first, so this is the order of the requests.
    while (!m_finishedAnimationsSequences.empty()) {
        // The callback is moved out and its entry popped before the call, so nothing here refers
        // to the entry while it runs.
        const std::function<void()> onFinished = std::move(m_finishedAnimationsSequences.back().OnFinished);
        m_finishedAnimationsSequences.pop_back();
        if (onFinished) engine::Guarded(onFinished);
    }
}

void UIAnimationManager::ResolveConflicts() {
    const auto& entries = m_playingAnimationSequences;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            // The comparison is strict: priorities 1 and 0 let the earlier win, while 0 and 0 go
            // to the later.
            const bool earlierWins = entries[i].Priority > entries[j].Priority;
            const UIAnimationSequenceEntry& winner = entries[earlierWins ? i : j];
            for (UIAnimation& animation : entries[earlierWins ? j : i].Sequence->Animations) {
                // The winner's own PlayTime and mode decide. One still waiting out its delay has a
                // negative time, which overrides under KILL_IF_PLAYING_BEFORE but not under the
                // other two modes.
                if (winner.Sequence->Overrides(animation, winner.Sequence->PlayTime, winner.ConflictMode)) {
                    // The mark is not taken back here, even when the winner ends; OnPlay clears it
                    // at the next play or loop.
                    animation.IsBeingOverridenByAnotherAnimation = true;
                }
            }
        }
    }
}

void UIAnimationManager::StepSequences() {
    auto& entries = m_playingAnimationSequences;
    // An animation's events may stop sequences, so the list is looked at afresh after every step.
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (i >= entries.size()) continue;
        const engine::Ref<UIAnimationSequence> sequence = entries[i].Sequence;
        sequence->Step();
        // After the events, i may be past the end or hold another sequence, so the entry is moved
        // out only if it is still the one just stepped. An ended sequence left behind is collected
        // in the next pass.
        if (sequence->IsPlaying || i >= entries.size() || entries[i].Sequence != sequence) continue;
        m_finishedAnimationsSequences.push_back(std::move(entries[i]));
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace VeskLib
