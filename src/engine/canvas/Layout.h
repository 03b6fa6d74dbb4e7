#pragma once

#include <span>

#include "engine/canvas/RectTransform.h"

namespace engine {

class LayoutPass;

/// Base of components that place the active children of their object.
class Layout : public Component {
public:
    /// Call it after changing a field; the layout then runs at the end of the frame.
    void Invalidate();

    void Awake() override { RectTransform::Of(Owner()); }
    void OnEnable() override { Invalidate(); }

    Edges padding;
    Align align = Align::center;
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    friend class LayoutPass;

    /// Sizes the children for `room`, the rectangle's size less the padding, and gives each its slot, measured from the
    /// top left corner of the content. Answers the size of the content.
    virtual Vec2 Arrange(LayoutPass& pass, std::span<struct LayoutItem> items, Vec2 room) const = 0;

    DESCRIBE(Layout, (), padding, align, fitWidth, fitHeight)
};

/// Children in one line.
class LinearLayout : public Layout {
public:
    float spacing = 0;
    /// Children fill the other axis.
    bool stretch = false;
    /// Children share the length equally.
    bool expand = false;

protected:
    explicit LinearLayout(int axis) : m_axis(axis) {}
    Vec2 Arrange(LayoutPass& pass, std::span<LayoutItem> items, Vec2 room) const override;

private:
    void SizeItems(LayoutPass& pass, std::span<LayoutItem> items, Vec2 room) const;

    int m_axis;

    DESCRIBE(LinearLayout, (Layout), spacing, stretch, expand)
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}

    DESCRIBE(HorizontalLayout, (LinearLayout))
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}

    DESCRIBE(VerticalLayout, (LinearLayout))
};

/// Equal cells, row by row.
class GridLayout : public Layout {
public:
    GridLayout() { align = Align::top_left; }

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0: as many as fit.
    int columns = 0;

protected:
    Vec2 Arrange(LayoutPass& pass, std::span<LayoutItem> items, Vec2 room) const override;

    DESCRIBE(GridLayout, (Layout), cellSize, spacing, columns)
};

/// Tells the parent's layout how to treat this child.
class LayoutElement : public Component {
public:
    /// Call it after changing a field.
    void Invalidate();

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

    bool ignore = false;
    /// Its share of the length that the other children leave.
    float flexible = 0;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;

    DESCRIBE(LayoutElement, (), ignore, flexible, preferredWidth, preferredHeight)
};

}  // namespace engine
