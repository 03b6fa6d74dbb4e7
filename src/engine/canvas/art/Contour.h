#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// A run of straight segments. Curves are cut into enough of them to look smooth at any size a sprite is shown.
struct Contour {
    std::vector<glm::vec2> points;
    bool closed = true;
};

Contour EllipseContour(glm::vec2 centre, glm::vec2 radii);
/// `radii` go clockwise from the top left corner; y runs down.
Contour RoundedRectContour(glm::vec2 corner, glm::vec2 size, std::array<float, 4> radii);
Contour StarContour(glm::vec2 centre, float outerRadius, float innerRadius, int points);

/// Reads SVG path text. Throws std::invalid_argument when it is malformed.
std::vector<Contour> ParsePath(std::string_view text);

}  // namespace engine
