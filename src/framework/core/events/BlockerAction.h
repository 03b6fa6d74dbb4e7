#pragma once

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/base/Describe.h"
#include "engine/base/Ref.h"
#include "framework/core/collections/CollectionHelper.h"

namespace VeskLib {

BOOST_DEFINE_ENUM_CLASS(EBlockerActionStepResult, PASS, BLOCK)

template <class... Args>
class BlockerAction;

/// One step of a `BlockerAction`. The class that implements it is an `engine::Tracked`; a destroyed step is skipped.
template <class... Args>
class IBlockerActionStep {
public:
    /// A step that answers BLOCK calls `blocker.NextStep()` exactly once, later or before it answers.
    virtual EBlockerActionStepResult OnBlockerState(BlockerAction<Args...>& blocker, Args... args) = 0;

protected:
    virtual ~IBlockerActionStep() = default;
};

/// A chain of steps, run from the highest priority down, any of which may hold it up. What a step throws reaches the
/// caller and leaves the chain where it was.
template <class... Args>
class BlockerAction : public engine::Tracked {
public:
    using Step = IBlockerActionStep<Args...>;

    BlockerAction() = default;
    explicit BlockerAction(std::function<void(Args...)> allStepsFinished)
        : OnAllStepsFinished(std::move(allStepsFinished)) {}

    void RegisterStep(Step* step, int priority) {
        CollectionHelper::AddSorted(m_steps, {step, priority}, &BlockerStep::Priority);
    }

    /// Removes one entry of that step: the one that would run first.
    void UnregisterStep(const Step* step) {
        const auto found = std::find_if(m_steps.rbegin(), m_steps.rend(),
                                        [&](const BlockerStep& entry) { return entry.Handler.Get() == step; });
        if (found != m_steps.rend()) m_steps.erase(std::next(found).base());
    }

    /// Starts from the first step, also when the chain is waiting.
    void Invoke(Args... args) {
        m_arguments = {args...};
        m_finished = false;
        m_eventIndex = 0;
        NextStep();
    }

    void NextStep() {
        while (m_eventIndex < m_steps.size()) {
            Step* step = m_steps[m_steps.size() - ++m_eventIndex].Handler.Get();
            if (!step) continue;
            const auto run = [&](Args... args) { return step->OnBlockerState(*this, args...); };
            if (std::apply(run, m_arguments) == EBlockerActionStepResult::BLOCK || m_finished) return;
        }
        m_eventIndex = 0;
        m_finished = true;
        if (OnAllStepsFinished) std::apply(OnAllStepsFinished, m_arguments);
    }

    std::function<void(Args...)> OnAllStepsFinished;

private:
    struct BlockerStep {
        engine::Ref<Step> Handler;
        int Priority;
    };

    std::vector<BlockerStep> m_steps;  // ascending
    std::tuple<Args...> m_arguments;
    std::size_t m_eventIndex = 0;  // steps started so far
    bool m_finished = true;
};

}  // namespace VeskLib
