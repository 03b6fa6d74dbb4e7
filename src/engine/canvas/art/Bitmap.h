#pragma once

#include <vector>

#include <glm/gtc/type_precision.hpp>

namespace engine {

/// RGBA pixels with the colour premultiplied by alpha, top row first.
struct Bitmap {
    explicit Bitmap(glm::ivec2 bitmapSize = {0, 0})
        : size(bitmapSize), pixels(static_cast<size_t>(size.x * size.y), glm::u8vec4(0)) {}

    glm::u8vec4& At(int x, int y) { return pixels[static_cast<size_t>(y * size.x + x)]; }
    const glm::u8vec4& At(int x, int y) const { return pixels[static_cast<size_t>(y * size.x + x)]; }

    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;
};

}  // namespace engine
