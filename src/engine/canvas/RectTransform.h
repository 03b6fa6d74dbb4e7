#pragma once

#include "engine/assets/TypeInfo.h"
#include "engine/canvas/Rect.h"
#include "engine/scene/Object.h"

namespace engine {

/// Gives its object a rectangle that hangs on anchors in the parent's rectangle. The object's position is the pivot,
/// so moving the object and setting the anchored position are the same thing. On a screen canvas, world positions
/// are screen pixels.
///
/// Getters always answer for the present anchors and parent sizes. Children follow a change, and layouts run, at the
/// end of the frame or on `RebuildLayout`.
class RectTransform : public Component {
public:
    static constexpr int kExecutionOrder = -20000;

    /// The object's own; one that fills the parent is added when there is none.
    static RectTransform& Of(Object& object);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors: simply the size, where they coincide.
    Vec2 SizeDelta() const { return m_frame.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() { return LocalRect().size; }
    void SetSize(Vec2 size);
    Vec2 AnchorMin() const { return m_frame.anchorMin; }
    Vec2 AnchorMax() const { return m_frame.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_frame.pivot; }
    void SetPivot(Vec2 pivot);
    /// Moves under another parent without moving on the screen or changing size.
    void Reparent(Object& parent);

    /// In the object's own space.
    Rect LocalRect();
    /// `LocalRect` as it last was; quicker, and the same on a canvas that is laid out.
    const Rect& LaidOutRect() const { return m_rect; }
    /// The box round the rectangle in another object's space.
    Rect BoundsIn(const Object& space);
    /// The box round the rectangle in screen pixels.
    Rect ScreenRect();
    /// Where a screen point lies in the object's own space; none when a world canvas is seen edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint);
    bool ContainsScreenPoint(Vec2 screenPoint);

    /// Runs the layouts of the canvas that this is on now, whether it is visible or not.
    void RebuildLayout();

    void Awake() override { LocalRect(); }
    void Read(const Node& node, const Reader& reader);
    void CopyFrom(const RectTransform& other, const CloneMap& clones);

private:
    friend class LayoutPass;

    /// What content wrote, kept because an instance overrides its template field by field.
    struct Written {
        std::optional<Rect> preset;
        std::optional<Vec2> anchorMin, anchorMax, pivot, size;
        Vec2 pos{0};
        Edges margin;
    };

    struct Frame {
        Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f}, sizeDelta{0};
        Vec2 origin{0};            // the local position at which the anchored position is zero
        std::optional<Vec2> slot;  // where a layout last put the pivot
    };

    Rect ParentRect();
    /// Follows the anchors and answers the local rectangle.
    Rect Resolve(const Rect& parent);
    void MoveBy(Vec2 offset);

    Written m_written;
    Frame m_frame;
    Rect m_rect;

    DESCRIBE(RectTransform, ())
};

}  // namespace engine
