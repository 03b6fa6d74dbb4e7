#pragma once

#include <vector>

#include "engine/assets/TypeInfo.h"
#include "engine/base/Event.h"

namespace engine {

/// An event whose first listeners are bound in content: `[{target: ./Smoke, call: Play, with: 2}]`.
/// `call` is a described method of one of the target's components or of an asset, `SetActive` of an object, or
/// `SetEnabled` of a component. Code subscribes as to any event; its subscriptions are not cloned.
class EventList : public Event<> {
public:
    void operator()() const;
    bool IsEmpty() const { return m_calls.empty() && Event<>::IsEmpty(); }

    void Read(const Node& node, const Reader& reader);
    void CopyFrom(const EventList& other, const CloneMap& clones);

private:
    struct Call {
        Ref<Tracked> target;
        const MethodInfo* method;
        Node argument;
    };
    static Call Bind(const Node& node, const Reader& reader);

    std::vector<Call> m_calls;
};

}  // namespace engine
