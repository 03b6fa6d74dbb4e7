/*
 * Works out an object's rectangle from anchors in the nearest rectangle above it, and moves the
 * object so that it keeps its offset from them. Queries go through `LocalRect`: `ParentRect`
 * resolves the rectangles above first, then `Resolve` stores the new origin and rectangle. The
 * object's local position is the real state, and the frame only remembers the origin it was last
 * measured from. Code that reads or writes that position therefore has to resolve first.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/assets/Codec.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutPass.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Anchors are held as a corner and a span, so `Max` gives the far anchor: "fill_top" is {0, 1}
// with the span {1, 0}, which makes the anchors (0, 1) and (1, 1).
constexpr Rect kFill{{0, 0}, {1, 1}};
constexpr Rect kCenter{{0.5f, 0.5f}, {0, 0}};
constexpr std::pair<std::string_view, Rect> kFillPresets[] = {
    {"fill", kFill},
    {"fill_bottom", {{0, 0}, {1, 0}}},
    {"fill_x", {{0, 0.5f}, {1, 0}}},
    {"fill_top", {{0, 1}, {1, 0}}},
    {"fill_left", {{0, 0}, {0, 1}}},
    {"fill_y", {{0.5f, 0}, {0, 1}}},
    {"fill_right", {{1, 0}, {0, 1}}},
};

/// The part of the parent, in fractions, that a named anchor spans.
Rect ReadPreset(const Node& node) {
    if (const auto align = ParseEnum<Align>(node.AsText())) return {FractionOf(*align), {0, 0}};
    for (const auto& [name, anchors] : kFillPresets) {
        if (name == node.AsText()) return anchors;
    }
    node.Fail("there is no anchor named " + node.AsText());
}

// Maps all four corners because the map may turn the rectangle: a square with sides of 2, turned
// by 45 degrees, needs a box about 2.83 wide.
template <class Map>
Rect BoxRound(const Rect& rect, Map map) {
    Vec2 min = map(rect.Min()), max = min;
    for (const Vec2& fraction : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 corner = map(rect.At(fraction));
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::Between(min, max);
}

}  // namespace

RectTransform& RectTransform::Of(Object& object) {
    RectTransform* own = object.GetComponent<RectTransform>();
    return own ? *own : object.AddComponent<RectTransform>();
}

Vec2 RectTransform::AnchoredPosition() {
    LocalRect();
    return Vec2(Owner().LocalPosition()) - m_frame.origin;
}

// Resolves first, since a position measured from an outdated origin would be shifted by the next
// resolve.
void RectTransform::SetAnchoredPosition(Vec2 position) {
    LocalRect();
    Owner().SetLocalPosition(Vec3(m_frame.origin + position, Owner().LocalPosition().z));
}

// The origin does not depend on the size, so the object need not move here.
void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(m_frame.sizeDelta, sizeDelta) != sizeDelta) Canvas::InvalidateLayout(Owner());
}

// In a parent 200 wide with anchors 0 and 1, a size of 150 becomes a delta of -50.
void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().size * (m_frame.anchorMax - m_frame.anchorMin));
}

// Resolving at once carries the object to its new origin, so the anchored position and the size
// delta stay while the size may change.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_frame.anchorMin = min;
    m_frame.anchorMax = max;
    LocalRect();
    Canvas::InvalidateLayout(Owner());
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_frame.pivot = pivot;
    LocalRect();
    Canvas::InvalidateLayout(Owner());
}

void RectTransform::Reparent(Object& parent) {
    // Both are read before the parent changes, as `SetSize` below already measures against the new
    // parent.
    const Vec2 size = Size();
    const Vec3 position = Position();
    Owner().SetParent(&parent);
    SetSize(size);
    // Takes up the new parent's origin; otherwise the next resolve would add the change of origin
    // to the position restored below.
    LocalRect();
    Owner().SetPosition(position);
}

Rect RectTransform::LocalRect() {
    return Resolve(ParentRect());
}

Rect RectTransform::BoundsIn(const Object& space) {
    return BoxRound(LocalRect(), [&](Vec2 corner) {
        return Vec2(space.InverseTransformPoint(Owner().TransformPoint(Vec3(corner, 0))));
    });
}

Rect RectTransform::ScreenRect() {
    const Canvas* canvas = Canvas::RootOf(Owner());
    return BoxRound(LocalRect(), [&](Vec2 corner) {
        const Vec3 point = Owner().TransformPoint(Vec3(corner, 0));
        return canvas ? canvas->WorldToScreen(point).value_or(Vec2(0)) : Vec2(point);
    });
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) {
    LocalRect();
    const Canvas* canvas = Canvas::RootOf(Owner());
    return canvas ? canvas->ScreenToLocal(Owner(), screenPoint) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

void RectTransform::RebuildLayout() {
    const Canvas* canvas = Canvas::RootOf(Owner());
    LayoutPass(LayoutPass::Reach::HiddenCanvasesToo).Run(canvas ? canvas->Owner() : Owner());
}

void RectTransform::Read(const Node& node, const Reader& reader) {
    node.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "pos", "size", "margin"});
    // A key that is absent leaves its `m_written` value alone, so what `CopyFrom` brought from a
    // template lasts, and the frame is worked out anew from the mixture.
    const auto read = [&]<class T>(std::string_view key, T& value) {
        if (const Node* field = node.Find(key)) Codec<T>::Read(value, *field, reader);
    };
    if (const Node* anchor = node.Find("anchor")) m_written.preset = ReadPreset(*anchor);
    read("anchorMin", m_written.anchorMin);
    read("anchorMax", m_written.anchorMax);
    read("pivot", m_written.pivot);
    read("pos", m_written.pos);
    read("size", m_written.size);
    read("margin", m_written.margin);

    // Without a preset, a written size means a box on the parent's centre and no size means
    // filling the parent. The pivot defaults to the middle of the anchors, so "top_left" gives (0,
    // 1).
    const Rect anchors = m_written.preset.value_or(m_written.size ? kCenter : kFill);
    m_frame.anchorMin = m_written.anchorMin.value_or(anchors.Min());
    m_frame.anchorMax = m_written.anchorMax.value_or(anchors.Max());
    m_frame.pivot = m_written.pivot.value_or(anchors.Center());
    // One on an axis where the anchors differ, else zero. Margins of 10 left and 30 right take 40
    // off a stretched width, but only shift a box whose anchors coincide.
    const Vec2 filled(glm::notEqual(m_frame.anchorMin, m_frame.anchorMax));
    m_frame.sizeDelta = m_written.size.value_or(Vec2(0)) - m_written.margin.Sum() * filled;
    // Resolving moves the object by the change of origin, which then includes the written position.
    m_frame.origin = -m_written.pos - glm::mix(m_written.margin.Low(), -m_written.margin.High(), m_frame.pivot);
}

void RectTransform::CopyFrom(const RectTransform& other, const CloneMap&) {
    m_written = other.m_written;
    m_frame = other.m_frame;
    // The slot tells where a layout put the other object, which says nothing about this one.
    m_frame.slot.reset();
}

// A root canvas, or an object with no rectangle above it, gets an empty rectangle at zero; its
// size is then just the size delta.
Rect RectTransform::ParentRect() {
    if (const Canvas* canvas = Owner().GetComponent<Canvas>(); canvas && canvas->IsRoot()) return {};
    const Object* parent = Owner().Parent();
    RectTransform* above = parent ? parent->GetComponentInParent<RectTransform>().Get() : nullptr;
    return above ? above->LocalRect() : Rect();
}

Rect RectTransform::Resolve(const Rect& parent) {
    // A canvas that covers the screen takes its size from the screen and ignores anchors, pivot
    // and size delta.
    if (Canvas* canvas = Owner().GetComponent<Canvas>(); canvas && canvas->CoversScreen()) {
        const Vec2 size = canvas->FitScreen();
        m_frame.origin = Screen::Size() / 2.0f;
        return m_rect = {-size / 2.0f, size};
    }
    const Rect anchors = Rect::Between(parent.At(m_frame.anchorMin), parent.At(m_frame.anchorMax));
    const Vec2 origin = anchors.At(m_frame.pivot), size = anchors.size + m_frame.sizeDelta;
    // Moving by the change of origin keeps the anchored position: if the origin goes from 50 to
    // 100, the object goes 50 along with it.
    MoveBy(origin - std::exchange(m_frame.origin, origin));
    return m_rect = {-size * m_frame.pivot, size};
}

void RectTransform::MoveBy(Vec2 offset) {
    if (offset != Vec2(0)) Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(offset, 0));
}

}  // namespace engine
