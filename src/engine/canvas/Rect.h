#pragma once

#include "engine/base/Describe.h"
#include "engine/base/Math.h"

namespace engine {

class Node;
struct Reader;

/// Distances from the four sides of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// Left and bottom.
    Vec2 Low() const { return {left, bottom}; }
    /// Right and top.
    Vec2 High() const { return {right, top}; }
    Vec2 Sum() const { return Low() + High(); }

    void Read(const Node& node, const Reader& reader);
};

/// An upright rectangle; y runs up, so `position` is its bottom left corner.
struct Rect {
    Vec2 position{0};
    Vec2 size{0};

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Min() const { return position; }
    Vec2 Max() const { return position + size; }
    Vec2 At(Vec2 fraction) const { return position + size * fraction; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    bool Contains(Vec2 point) const;
    Rect Inset(const Edges& edges) const { return {position + edges.Low(), size - edges.Sum()}; }
    /// The largest rectangle of those proportions in the middle of this one.
    Rect Fitted(Vec2 proportions) const;

    bool operator==(const Rect&) const = default;
};

BOOST_DEFINE_ENUM_CLASS(Align, bottom_left, bottom, bottom_right, left, center, right, top_left, top, top_right)

/// The point of a rectangle that an alignment names, as fractions from the bottom left.
Vec2 FractionOf(Align align);

}  // namespace engine
