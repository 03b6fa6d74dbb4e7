#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

class Layout;

/// A child that a layout places.
struct LayoutItem {
    RectTransform* transform = nullptr;
    float flexible = 0;
    Vec2 size{0};
    Vec2 slot{0};  // its top left corner, rightwards and downwards from the content's
};

/// One walk down a tree of rectangles that follows the anchors, fits texts and runs layouts.
/// Sizes go down before they come up: a child that a layout stretches then fits its other side to its own content.
class LayoutPass {
public:
    enum class Reach { VisibleCanvases, HiddenCanvasesToo };

    explicit LayoutPass(Reach reach) : m_reach(reach) {}

    void Run(Object& top);
    /// Gives the item its `size` and lays out what is inside it; an item that fits its content changes `size`.
    void Settle(LayoutItem& item);

private:
    Rect Visit(Object& object, const Rect& parent);
    Rect RunLayout(const Layout& layout, RectTransform& transform, const Rect& parent);
    static Rect Fit(RectTransform& transform, const Rect& parent, glm::bvec2 axes, Vec2 size);
    static std::optional<LayoutItem> ItemFor(Object& child);
    static void Place(const LayoutItem& item, const Rect& parent, Vec2 contentCorner);

    Reach m_reach;
    Rect m_layoutRect;  // of the layout whose items are being settled
};

}  // namespace engine
