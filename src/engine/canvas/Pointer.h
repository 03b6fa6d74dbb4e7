#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A finger, in screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// Components implement the interfaces below to hear of touches. A touch goes to the topmost object that catches it,
/// and from there up the tree to the first object with enabled listeners of the kind in question.
/// An object with a listener and a `RectTransform` catches touches on its rectangle even without a graphic.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;
};

class IPointerDownListener : public virtual IPointerListener {
public:
    virtual void OnPointerDown(const PointerEvent& pointer) = 0;
    /// The press has ended: the finger was lifted, cancelled or taken by a drag.
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
};

class IPointerClickListener : public virtual IPointerListener {
public:
    /// The finger went down and up on this, with no drag between.
    virtual void OnPointerClick(const PointerEvent& pointer) = 0;
    virtual bool AcceptsClicks() const { return true; }
};

class IDragListener : public virtual IPointerListener {
public:
    /// A finger has come down on this or on something inside it.
    virtual void OnGrab() {}
    /// Of nested listeners the innermost that accepts the first movement gets the drag.
    virtual bool AcceptsDrag(Vec2 /*movement*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
    /// Every frame of the drag.
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}
    /// Notches of the mouse wheel over this.
    virtual void OnWheel(float /*notches*/) {}
};

/// The nearest object, from `object` upwards, with an enabled listener of that kind.
template <class Listener>
Object* ListeningObject(Object* object) {
    const auto listens = [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Listener*>(component.get());
    };
    while (object && std::ranges::none_of(object->Components(), listens)) object = object->Parent();
    return object;
}

/// Hands this frame's touches to the listeners. The runtime calls it before the updates.
void DispatchPointers();

}  // namespace engine
