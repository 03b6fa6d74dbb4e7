/*
 * Reads edge widths from a node and does the basic geometry of rectangles and alignments.
 */
#include "engine/canvas/Rect.h"

#include "engine/assets/Node.h"

namespace engine {

void Edges::Read(const Node& node, const Reader&) {
    if (node.IsScalar()) {
        left = top = right = bottom = node.AsFloat();
        return;
    }
    const std::vector<Node>& numbers = node.Items();
    if (numbers.size() != 2 && numbers.size() != 4) node.Fail("expected one, two or four numbers");
    // With two numbers the index wraps around: 8 and 4 are read as 8, 4, 8, 4.
    const auto number = [&](std::size_t index) { return numbers[index % numbers.size()].AsFloat(); };
    *this = {number(0), number(1), number(2), number(3)};
}

bool Rect::Contains(Vec2 point) const {
    // The upper edges are left out, so a point where two rectangles adjoin is in only one of them.
    return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThan(point, Max()));
}

Rect Rect::Fitted(Vec2 proportions) const {
    const Vec2 fitted = proportions * std::min(size.x / proportions.x, size.y / proportions.y);
    return {Center() - fitted / 2.0f, fitted};
}

Vec2 FractionOf(Align align) {
    // Relies on Align listing its values in rows of three: index 5 gives (1, 0.5).
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace engine
