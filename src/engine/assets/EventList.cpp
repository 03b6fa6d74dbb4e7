/*
 * Binds calls written in content to live targets and makes them when the event fires. Bind settles
 * target, method and argument once, while reading, so mistakes show up then. Firing walks the
 * stored calls in order and afterwards runs the listeners that code added. The two built-in
 * switches and the described methods share `MethodInfo` but expect different target pointers, so
 * operator() has to tell them apart.
 */
#include "engine/assets/EventList.h"

#include "engine/assets/Codec.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The call casts the `void*` straight back to `Tracked*`, so it must be given exactly that
// pointer. The second function converts the argument and drops the result, just to throw on a bad
// one.
template <class Target, void (Target::*Setter)(bool)>
constexpr MethodInfo Switch(std::string_view name) {
    return {name,
            [](void* target, const Node& on) {
                (dynamic_cast<Target*>(static_cast<Tracked*>(target))->*Setter)(on.AsBool());
            },
            [](const Node& on) { on.AsBool(); }};
}

/// Unlike described methods, these two take their target as a `Tracked`.
constexpr MethodInfo kSetActive = Switch<Object, &Object::SetActive>("SetActive");
constexpr MethodInfo kSetEnabled = Switch<Component, &Component::SetEnabled>("SetEnabled");

const MethodInfo* FindMethod(Tracked& target, std::string_view name) {
    if (name == kSetActive.name && dynamic_cast<Object*>(&target)) return &kSetActive;
    if (name == kSetEnabled.name && dynamic_cast<Component*>(&target)) return &kSetEnabled;
    // The switches were tried first, so they win over a described method of the same name.
    const TypeInfo* type = TypeRegistry::Current().Find(typeid(target));
    return type ? type->FindMethod(name) : nullptr;
}

}  // namespace

EventList::Call EventList::Bind(const Node& node, const Reader& reader) {
    node.AllowOnly({"target", "call", "with"});
    const Node& name = node.At("call");
    Ref<Tracked> target;
    Codec<Ref<Tracked>>::Read(target, node.At("target"), reader);
    if (!target) node.Fail("the call has no target");

    // The target itself is tried first, then an object's components in order. The first that has
    // the method becomes the stored target.
    std::vector<Tracked*> candidates{target};
    if (const Ref<Object> object = target.As<Object>()) {
        for (const auto& component : object->Components()) candidates.push_back(component.get());
    }
    for (Tracked* candidate : candidates) {
        const MethodInfo* method = FindMethod(*candidate, name.AsText());
        if (!method) continue;
        // Without `with` the argument is a null node, which the method's own check accepts or
        // rejects.
        Node argument = node.Find("with") ? node.At("with") : Node();
        try {
            method->check(argument);
        } catch (const ContentError& error) {
            name.Fail(std::string("'with' doesn't suit: ") + error.what());
        }
        return {candidate, method, std::move(argument)};
    }
    name.Fail("the target has no described method " + name.AsText());
}

void EventList::Read(const Node& node, const Reader& reader) {
    m_calls.clear();
    for (const Node& item : node.Items()) m_calls.push_back(Bind(item, reader));
}

void EventList::CopyFrom(const EventList& other, const CloneMap& clones) {
    m_calls = other.m_calls;
    // The source is a temporary copy, because the ref itself is being overwritten.
    for (Call& call : m_calls) Codec<Ref<Tracked>>::Copy(call.target, Ref(call.target), clones);
}

void EventList::operator()() const {
    for (const auto& [target, method, argument] : m_calls) {
        if (!target) continue;
        const bool isSwitch = method == &kSetActive || method == &kSetEnabled;
        // Described methods get the address of the whole object, the switches the `Tracked` part.
        // Mixing them up would misread the pointer.
        method->call(isSwitch ? target.Get() : dynamic_cast<void*>(target.Get()), argument);
    }
    Event<>::operator()();
}

}  // namespace engine
