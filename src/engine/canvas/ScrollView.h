#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

class Canvas;

/// Lets the finger drag `content` about inside this object's rectangle. The content glides on after a flick and
/// springs back from beyond its ends, on real time. While this is disabled the content stays where it is put.
class ScrollView : public Component, public IDragListener {
public:
    bool IsDragging() const { return m_dragging; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnGrab() override { velocity = Vec2(0); }
    bool AcceptsDrag(Vec2 movement) const override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& /*pointer*/) override { m_dragging = false; }
    void OnWheel(float notches) override;

    /// A child of this object, or of a child that fills it.
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Of the content, in canvas units a second.
    Vec2 velocity{0};

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// How far the content would lie beyond its ends after moving by `move`.
    Vec2 Overshoot(Vec2 move);
    void Move(Vec2 move);
    void Glide(float seconds);

    Ref<Canvas> m_canvas;
    bool m_dragging = false;
    Vec2 m_grabPoint{0};  // in this object's space
    Vec2 m_dragged{0};    // how far the content has moved in this drag

    DESCRIBE(ScrollView, (), content, horizontal, vertical, inertia)
};

}  // namespace engine
