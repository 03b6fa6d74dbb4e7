/*
 * Turns a list of children into sizes and slots, in a line or in a grid. Items are settled through
 * the LayoutPass, which may change their size. A line therefore settles all items before it adds
 * up their slots, while a grid's slots depend on the cell size alone.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutPass.h"

namespace engine {

void Layout::Invalidate() {
    Canvas::InvalidateLayout(Owner());
}

void LayoutElement::Invalidate() {
    Canvas::InvalidateLayout(Owner());
}

Vec2 LinearLayout::Arrange(LayoutPass& pass, std::span<LayoutItem> items, Vec2 room) const {
    SizeItems(pass, items, room);
    const int across = 1 - m_axis;
    Vec2 content(0);
    for (LayoutItem& item : items) {
        if (&item != items.data()) content[m_axis] += spacing;
        item.slot[m_axis] = content[m_axis];
        content[m_axis] += item.size[m_axis];
        content[across] = std::max(content[across], item.size[across]);
    }
    // Slots run downwards, so y is flipped. Centred in a content 100 across, an item of 40 starts
    // at 30.
    const Vec2 fromTopLeft = glm::abs(FractionOf(align) - Vec2(0, 1));
    for (LayoutItem& item : items) item.slot[across] = (content[across] - item.size[across]) * fromTopLeft[across];
    return content;
}

void LinearLayout::SizeItems(LayoutPass& pass, std::span<LayoutItem> items, Vec2 room) const {
    float spare = room[m_axis] - spacing * (static_cast<float>(items.size()) - 1), shares = 0;
    // Items without a share are settled first, as the others divide what they leave. With room for
    // 300, spacing 10, one item of 80 and shares of 1 and 3, 200 is spare and gives 50 and 150.
    for (LayoutItem& item : items) {
        if (stretch) item.size[1 - m_axis] = room[1 - m_axis];
        if (expand && item.flexible <= 0) item.flexible = 1;
        if (item.flexible > 0) {
            shares += item.flexible;
        } else {
            pass.Settle(item);
            spare -= item.size[m_axis];
        }
    }
    for (LayoutItem& item : items) {
        if (item.flexible <= 0) continue;
        item.size[m_axis] = std::max(spare, 0.0f) * item.flexible / shares;
        pass.Settle(item);
    }
}

Vec2 GridLayout::Arrange(LayoutPass& pass, std::span<LayoutItem> items, Vec2 room) const {
    constexpr float kTolerance = 0.01f;  // cells sized to fill the width exactly must all fit
    const Vec2 step = cellSize + spacing;
    // The last cell needs no spacing after it, so one is added to the room: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3.
    const int perRow = columns > 0 ? columns : std::max(1, FloorToInt((room.x + spacing.x + kTolerance) / step.x));
    Vec2 content(0);
    for (int index = 0; LayoutItem & item : items) {
        item.size = cellSize;
        pass.Settle(item);
        item.slot = Vec2(index % perRow, index / perRow) * step;
        content = glm::max(content, item.slot + cellSize);
        ++index;
    }
    return content;
}

}  // namespace engine
