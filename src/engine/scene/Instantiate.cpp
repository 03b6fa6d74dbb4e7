/*
 * Clones an object tree in two passes. The first builds a dormant tree and records which copy
 * belongs to which original; the second copies the components' fields with that map at hand, so
 * that references within the tree can be redirected. The clone is then placed, shown to `prepare`
 * and woken, in that order.
 */
#include "engine/assets/TypeInfo.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::unique_ptr<Object> CloneTree(const Object& source, CloneMap& clones) {
    std::unique_ptr<Object> clone = Lifecycle::NewDormant(source.Name());
    clones[&source] = clone.get();
    clone->SetTag(source.Tag());
    clone->SetLayer(source.Layer());
    // The clone is in no scene yet, so setting this flag, or a component's enabled flag below,
    // just stores it and calls nothing back.
    clone->SetActive(source.IsActiveSelf());
    clone->SetLocalPosition(source.LocalPosition());
    clone->SetLocalRotation(source.LocalRotation());
    clone->SetLocalScale(source.LocalScale());
    for (const auto& component : source.Components()) {
        Component& copy = clone->AddComponent(component->Type(), component->Label());
        copy.SetEnabled(component->IsEnabled());
        clones[component.get()] = &copy;
    }
    for (const Object* child : source.Children()) Lifecycle::Place(CloneTree(*child, clones), clone.get());
    return clone;
}

}  // namespace

Object& Instantiate(const Object& source, Object* parent, const std::function<void(Object&)>& prepare) {
    CloneMap clones;
    std::unique_ptr<Object> tree = CloneTree(source, clones);
    // This has to wait for the whole tree, as a field may refer to an object or component that is
    // cloned later than its own.
    source.Walk(Search::IncludeInactive, [&](const Object& object) {
        for (const auto& original : object.Components()) {
            // The cast to `void*` gives the address of the complete object, which can differ from
            // that of its `Component` part.
            void* copy = dynamic_cast<void*>(clones.at(original.get()));
            original->Type().ops->copy(copy, dynamic_cast<const void*>(original.get()), clones);
        }
    });
    Object& clone = Lifecycle::Place(std::move(tree), parent, &Scenes::Active());
    if (prepare) prepare(clone);
    // Comes after `prepare`, so `Awake` already sees the pose and whatever else was set there.
    Lifecycle::Refresh(clone);
    return clone;
}

Object& Instantiate(const Object& source, Vec3 position, Quat rotation, Object* parent) {
    return Instantiate(source, parent, [&](Object& clone) { clone.SetPose(position, rotation); });
}

// Goes by index: the original's third component answers the clone's third. Components that the
// clone added while waking stand behind the copied ones and don't shift them.
Component& Counterpart(const Component& original, Object& clone) {
    const auto& components = original.Owner().Components();
    const auto place = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
    return *clone.Components().at(static_cast<std::size_t>(place - components.begin()));
}

}  // namespace engine
