#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"
#include "framework/core/collections/CollectionHelper.h"

namespace VeskLib {

/// An event whose callbacks run from the highest priority down. What one throws is logged, and the others still run.
/// A subscription ends with its `Tracked` owner.
///
/// `Invoke` walks the live list by index: a callback may remove itself, but one added meanwhile runs only if it lands
/// on an index that is still to come.
template <class... Args>
class OrderedAction {
public:
    /// `{this, &Class::Method}`, `{this, lambda}` or a free function.
    using Del = engine::Delegate<void(Args...)>;

    void Add(Del action, int priority = 0) {
        if (m_invocations == 0) std::erase_if(m_delegates, [](const auto& entry) { return entry.Action.HasEnded(); });
        CollectionHelper::AddSorted(m_delegates, {priority, std::move(action)}, &ActionPriority::Priority);
    }

    /// Removes one subscription: the one that would run first.
    void Remove(const Del& action) {
        const auto found = std::find_if(m_delegates.rbegin(), m_delegates.rend(),
                                        [&](const ActionPriority& entry) { return entry.Action == action; });
        if (found != m_delegates.rend()) m_delegates.erase(std::next(found).base());
    }

    void Invoke(Args... args) {
        ++m_invocations;
        for (std::size_t i = m_delegates.size(); i-- > 0;) {
            if (i >= m_delegates.size() || m_delegates[i].Action.HasEnded()) continue;
            const Del action = m_delegates[i].Action;  // the call may change the list
            engine::Guarded([&] { action(args...); });
        }
        --m_invocations;
    }

private:
    struct ActionPriority {
        int Priority;
        Del Action;
    };

    std::vector<ActionPriority> m_delegates;  // ascending
    int m_invocations = 0;
};

}  // namespace VeskLib
