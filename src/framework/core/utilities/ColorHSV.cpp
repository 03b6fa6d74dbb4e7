/*
 * Converts colours between HSV and RGB, in floats or bytes, and compares and prints them. The way
 * into HSV goes through ColorUtil, the way back through HUEtoRGB.
 */
#include "framework/core/utilities/ColorHSV.h"

#include <fmt/format.h>

#include "framework/core/utilities/ColorUtil.h"

namespace VeskLib {
namespace {

constexpr float kFullChannel = 255;

}  // namespace

ColorHSV::ColorHSV(engine::Color color) : ColorHSV(ColorUtil::ToHSV(color)) {}

ColorHSV::ColorHSV(glm::u8vec4 color)
    : ColorHSV(engine::Color{color.r / kFullChannel, color.g / kFullChannel, color.b / kFullChannel,
                             color.a / kFullChannel}) {}

engine::Vec3 ColorHSV::HUEtoRGB(float hue) {
    const float sector = 6 * hue;
    // Each channel is a ramp over the six sectors, cut off by the clamp below. Hue 1/3 is sector 2
    // and gives (0, 2, 0), clamped to pure green.
    const engine::Vec3 rgb(std::abs(sector - 3) - 1, 2 - std::abs(sector - 2), 2 - std::abs(sector - 4));
    return glm::clamp(rgb, 0.0f, 1.0f);
}

engine::Color ColorHSV::ToRGB() const {
    // Saturation pulls the pure hue towards white first, then value scales the result towards
    // black.
    const engine::Vec3 rgb = ((HUEtoRGB(h) - 1.0f) * s + 1.0f) * v;
    return {rgb.r, rgb.g, rgb.b, a};
}

glm::u8vec4 ColorHSV::ToRGB32() const {
    return ColorUtil::ToBytes(ToRGB());
}

std::string ColorHSV::ToString() const {
    return fmt::format("HSVA: ({:.3f}, {:.3f}, {:.3f}, {:.3f})", h, s, v, a);
}

bool ColorHSV::operator==(const ColorHSV& other) const {
    if (a != other.a || v != other.v) return false;
    return v == 0 || (s == other.s && (s == 0 || h == other.h));
}

}  // namespace VeskLib
