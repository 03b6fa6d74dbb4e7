#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/canvas/art/Bitmap.h"
#include "engine/canvas/art/Contour.h"

namespace engine {

/// One shape of a drawing, with its paint. Colours are not premultiplied.
struct DrawnShape {
    enum class Blend { Over, Clip, Erase };

    /// The smallest and the largest corner of the contours.
    std::array<glm::vec2, 2> Bounds() const;

    std::vector<Contour> contours;
    std::vector<glm::vec4> fill;  // none, one colour, or evenly spaced gradient stops
    glm::vec2 gradientDirection{0, 1};
    bool radial = false;
    glm::vec4 stroke{0};
    float strokeWidth = 0;
    float grow = 0;
    float blur = 0;
    float opacity = 1;
    Blend blend = Blend::Over;
};

/// Vector art: shapes painted in order, with the origin at the top left.
struct Drawing {
    /// Paints the drawing, anti-aliased, over a bitmap of the given size.
    Bitmap Rasterise(glm::ivec2 pixels) const;

    glm::vec2 size{0};
    std::vector<DrawnShape> shapes{};
    float outline = 0;  // round the silhouette of all shapes
    glm::vec4 outlineColor{0};
};

}  // namespace engine
