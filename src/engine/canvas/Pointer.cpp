/*
 * Turns touches into down, up, drag and click calls on components. DispatchPointers keeps a Press
 * in g_presses for a finger that came down on something, and takes it from Begin through Move to
 * End. The objects to press and click are found at the start, the one to drag only once the finger
 * has moved far enough. A drag then ends the press and rules out the click. The wheel needs no
 * press and goes to what lies under the pointer.
 */
#include "engine/canvas/Pointer.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/canvas/Canvases.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 0.01f;  // of the screen's height

/// Who is concerned with a finger that came down on a canvas.
struct Press {
    Vec2 start{0};
    Ref<Object> hit;
    Ref<Object> pressed;
    Ref<Object> clicked;
    Ref<Object> dragged;
};

RunLocal<std::map<int, Press>> g_presses;

template <class Listener, class Call>
void Notify(const Object* object, Call call) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        const Ref<Listener> listener = component.As<Listener>();
        // The check comes right before the call, so a listener that an earlier one has disabled is
        // passed over.
        if (listener && component->IsActiveAndEnabled()) Guarded([&] { call(*listener); });
    }
}

void Release(Press& press, const PointerEvent& pointer) {
    // Emptying the field first keeps OnPointerUp to one round per press, whether a drag or the end
    // of the touch comes first.
    Notify<IPointerDownListener>(std::exchange(press.pressed, nullptr), [&](auto& it) { it.OnPointerUp(pointer); });
}

void Begin(const Touch& touch) {
    const Ref<Object> hit = Canvases::HitTest(touch.position);
    // No press is recorded, so sliding onto a canvas later has no effect.
    if (!hit) return;
    const Press& press = (*g_presses)[touch.finger] = {touch.position, hit, ListeningObject<IPointerDownListener>(hit),
                                                       ListeningObject<IPointerClickListener>(hit), nullptr};
    const PointerEvent pointer{touch.finger, touch.position, touch.position};
    Notify<IDragListener>(ListeningObject<IDragListener>(hit), [](auto& it) { it.OnGrab(); });
    Notify<IPointerDownListener>(press.pressed, [&](auto& it) { it.OnPointerDown(pointer); });
}

/// The innermost listener that likes the direction or, failing that, the innermost.
Object* ChooseDragged(Object* hit, Vec2 movement) {
    Object* const innermost = ListeningObject<IDragListener>(hit);
    for (Object* object = innermost; object; object = ListeningObject<IDragListener>(object->Parent())) {
        if (object->GetComponent<IDragListener>()->AcceptsDrag(movement)) return object;
    }
    return innermost;
}

void Move(Press& press, const PointerEvent& pointer) {
    const Vec2 movement = pointer.position - press.start;
    // On a screen 1920 high the finger must get more than 19.2 pixels away from its start. Without
    // a drag listener the click stays possible however far it goes.
    if (!press.dragged && Length(movement) > kDragThreshold * Screen::Size().y) {
        press.dragged = ChooseDragged(press.hit, movement);
        if (!press.dragged) return;
        press.clicked = nullptr;
        Release(press, pointer);
        Notify<IDragListener>(press.dragged, [&](auto& it) { it.OnBeginDrag(pointer); });
    }
    Notify<IDragListener>(press.dragged, [&](auto& it) { it.OnDrag(pointer); });
}

void End(Press& press, const PointerEvent& pointer, bool lifted) {
    Release(press, pointer);
    Notify<IDragListener>(press.dragged, [&](auto& it) { it.OnEndDrag(pointer); });
    // The finger must come up over the same listening object. A cancelled touch, or one that
    // became a drag, gives no click.
    if (lifted && press.clicked &&
        press.clicked.Get() == ListeningObject<IPointerClickListener>(Canvases::HitTest(pointer.position))) {
        Notify<IPointerClickListener>(press.clicked, [&](auto& it) { it.OnPointerClick(pointer); });
    }
}

}  // namespace

void DispatchPointers() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (const auto found = g_presses->find(touch.finger); found != g_presses->end()) {
            const PointerEvent pointer{touch.finger, touch.position, found->second.start};
            // A resting finger counts too, since OnDrag is due every frame. A lifted one is moved
            // by its last delta before it ends, so a quick swipe can still begin a drag.
            if (touch.IsHeld() || touch.delta != Vec2(0)) Move(found->second, pointer);
            if (touch.IsHeld()) continue;
            End(found->second, pointer, touch.phase == TouchPhase::Ended);
            g_presses->erase(found);
        }
    }
    if (const float notches = Input::Scroll(); notches != 0) {
        Notify<IDragListener>(ListeningObject<IDragListener>(Canvases::HitTest(Input::PointerPosition())),
                              [&](auto& it) { it.OnWheel(notches); });
    }
}

}  // namespace engine
