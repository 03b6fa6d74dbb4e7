/*
 * Walks a tree of objects, sizing their rectangles and placing the children of layouts. Visit
 * hands an object with an enabled layout to RunLayout, whose call to Arrange comes back through
 * Settle and visits each item's subtree in turn. Sizes are written into the transforms' frames on
 * the way, and items are placed only once the layout's own rectangle is final.
 */
#include "engine/canvas/LayoutPass.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"

namespace engine {
namespace {

constexpr Vec2 kTopLeft{0, 1};

}  // namespace

void LayoutPass::Run(Object& top) {
    Visit(top, RectTransform::Of(top).ParentRect());
}

void LayoutPass::Settle(LayoutItem& item) {
    // Visiting the item may run a nested layout, which overwrites m_layoutRect; it is put back for
    // the next sibling.
    const Rect parent = m_layoutRect;
    item.transform->m_frame.sizeDelta = item.size;
    item.size = Visit(item.transform->Owner(), parent).size;
    m_layoutRect = parent;
}

Rect LayoutPass::Visit(Object& object, const Rect& parent) {
    RectTransform* transform = object.GetComponent<RectTransform>();
    Rect rect = transform ? transform->Resolve(parent) : parent;
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas && !canvas->IsEnabled() && m_reach == Reach::VisibleCanvases) return rect;

    if (Text* text = object.GetComponent<Text>(); text && transform && (text->fitWidth || text->fitHeight)) {
        rect = Fit(*transform, parent, {text->fitWidth, text->fitHeight}, text->PreferredSize(rect.size.x));
    }
    if (const Layout* layout = object.GetComponent<Layout>(); layout && transform && layout->IsEnabled()) {
        return RunLayout(*layout, *transform, parent);
    }
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf()) Visit(*child, rect);
    }
    return rect;
}

Rect LayoutPass::RunLayout(const Layout& layout, RectTransform& transform, const Rect& parent) {
    std::vector<LayoutItem> items;
    std::vector<Object*> ignored;
    for (Object* child : transform.Owner().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const std::optional<LayoutItem> item = ItemFor(*child)) {
            items.push_back(*item);
        } else {
            ignored.push_back(child);
        }
    }

    m_layoutRect = transform.Resolve(parent);
    const Vec2 content = layout.Arrange(*this, items, m_layoutRect.Inset(layout.padding).size);
    // Fitting may change the rectangle, so the spare room is worked out afterwards. At 220 wide
    // with padding 10 on both sides and content of 120, 80 is spare, and centred content starts at
    // 10 + 40 = 50.
    const Rect rect = Fit(transform, parent, {layout.fitWidth, layout.fitHeight}, content + layout.padding.Sum());
    const Vec2 spare = rect.Inset(layout.padding).size - content, align = FractionOf(layout.align);
    const Vec2 corner = Vec2(layout.padding.left, layout.padding.top) + spare * Vec2(align.x, 1 - align.y);
    for (const LayoutItem& item : items) Place(item, rect, corner);
    // Ignored children follow their own anchors, so they need the final rectangle.
    for (Object* child : ignored) Visit(*child, rect);
    return rect;
}

Rect LayoutPass::Fit(RectTransform& transform, const Rect& parent, glm::bvec2 axes, Vec2 size) {
    RectTransform::Frame& frame = transform.m_frame;
    // The anchors already supply part of the size, and sizeDelta holds the difference: to be 150
    // wide between anchors 0 and 1 of a parent 400 wide, it becomes -250. An axis that isn't
    // fitted keeps its value.
    frame.sizeDelta = glm::mix(frame.sizeDelta, size - parent.size * (frame.anchorMax - frame.anchorMin), axes);
    return transform.Resolve(parent);
}

std::optional<LayoutItem> LayoutPass::ItemFor(Object& child) {
    const LayoutElement* element = child.GetComponent<LayoutElement>();
    if (element && !element->IsEnabled()) element = nullptr;
    if (element && element->ignore) return std::nullopt;

    RectTransform& transform = RectTransform::Of(child);
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the size
    // itself, which Settle relies on.
    transform.m_frame.anchorMin = transform.m_frame.anchorMax = kTopLeft;
    LayoutItem item{&transform, 0, glm::max(transform.SizeDelta(), 0.0f)};
    if (element) {
        item.flexible = element->flexible;
        item.size = {element->preferredWidth.value_or(item.size.x), element->preferredHeight.value_or(item.size.y)};
    }
    return item;
}

void LayoutPass::Place(const LayoutItem& item, const Rect& parent, Vec2 contentCorner) {
    RectTransform& transform = *item.transform;
    RectTransform::Frame& frame = transform.m_frame;
    transform.Resolve(parent);
    // Turns the downward offset into an upward one and goes from the top left corner to the pivot:
    // an offset of (10, 20), a size of 100 by 40 and a central pivot give (60, -40).
    const Vec2 slot = (contentCorner + item.slot) * Vec2(1, -1) + (frame.pivot - kTopLeft) * item.size;
    // A child whose slot has not changed is left alone: an animation may be moving it.
    if (std::exchange(frame.slot, slot) == slot) return;
    transform.Owner().SetLocalPosition(Vec3(frame.origin + slot, transform.Owner().LocalPosition().z));
}

}  // namespace engine
