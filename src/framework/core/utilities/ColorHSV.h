#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <string>

#include "engine/base/Color.h"

namespace VeskLib {

/// A colour as hue, saturation, value and alpha, each from 0 to 1.
struct ColorHSV {
    ColorHSV() = default;
    ColorHSV(float hue, float saturation, float value, float alpha = 1) : h(hue), s(saturation), v(value), a(alpha) {}
    explicit ColorHSV(engine::Color color);
    /// From 8-bit channels.
    explicit ColorHSV(glm::u8vec4 color);

    static engine::Vec3 HUEtoRGB(float hue);
    engine::Color ToRGB() const;
    glm::u8vec4 ToRGB32() const;
    std::string ToString() const;
    /// What can't be seen doesn't count: the hue of a grey, the hue and saturation of black.
    bool operator==(const ColorHSV& other) const;

    float h = 0, s = 0, v = 0, a = 1;
};

}  // namespace VeskLib
