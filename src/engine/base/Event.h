#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Delegate.h"

namespace engine {

/// Calls its subscribers in the order they came. A call goes to those subscribed when it began, so subscribers may
/// change the list meanwhile. A subscription ends with its `Tracked` owner. Exceptions reach the caller.
template <class... Args>
class Event {
public:
    using Subscriber = Delegate<void(Args...)>;

    /// `Add(this, &Class::Method)` or `Add(this, lambda)`.
    template <class Owner, class Callback>
    void Add(Owner owner, Callback callback) {
        Add(Subscriber(owner, std::move(callback)));
    }
    void Add(Subscriber subscriber) { Edit().push_back(std::move(subscriber)); }

    /// Removes the latest subscription of that method.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Subscriber(owner, method));
    }
    void Remove(const Subscriber& subscriber) {
        List& list = Edit();
        const auto found = std::find(list.rbegin(), list.rend(), subscriber);
        if (found != list.rend()) list.erase(std::next(found).base());
    }
    void RemoveAll(CallbackOwner owner) {
        std::erase_if(Edit(), [&](const Subscriber& subscriber) { return subscriber.Owner() == owner; });
    }
    void Clear() { m_list.reset(); }
    bool Contains(const Subscriber& subscriber) const { return m_list && std::ranges::count(*m_list, subscriber) > 0; }
    bool IsEmpty() const { return !m_list || std::ranges::all_of(*m_list, &Subscriber::HasEnded); }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> list = m_list;
        if (!list) return;
        for (const Subscriber& subscriber : *list) {
            if (!subscriber.HasEnded()) subscriber(args...);
        }
    }

private:
    using List = std::vector<Subscriber>;

    /// The list is copied only while a call is walking it.
    List& Edit() {
        if (!m_list) m_list = std::make_shared<List>();
        if (m_list.use_count() > 1) m_list = std::make_shared<List>(*m_list);
        std::erase_if(*m_list, [](const Subscriber& subscriber) { return subscriber.HasEnded(); });
        return *m_list;
    }

    std::shared_ptr<List> m_list;
};

}  // namespace engine
