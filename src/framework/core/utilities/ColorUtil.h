#pragma once

#include <memory>

#include "engine/base/Curve.h"
#include "framework/core/utilities/ColorHSV.h"

namespace engine {
class Texture;
}

namespace VeskLib::ColorUtil {

/// Keeps greys and black from dividing by zero.
inline constexpr float EPSILON = 1e-10f;

/// Hue, chroma and value.
engine::Vec3 RGBtoHCV(engine::Color color);
ColorHSV ToHSV(engine::Color color);
/// The hue takes the short way round.
ColorHSV LerpHSV(ColorHSV from, ColorHSV to, float t);
ColorHSV LerpHSV(engine::Color from, engine::Color to, float t);
/// `time` wraps into [0, 1). Outside its keys the gradient has the end key's colour.
ColorHSV EvaluateHSV(const engine::Gradient& gradient, float time);

/// These three keep the alpha and don't clamp.
constexpr engine::Color Negative(engine::Color color) {
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}
constexpr engine::Color Lighter(engine::Color color, float value) {
    return {color.r + value, color.g + value, color.b + value, color.a};
}
constexpr engine::Color Darker(engine::Color color, float value) {
    return Lighter(color, -value);
}

glm::u8vec4 ToBytes(engine::Color color);
/// One row of pixels, clamped at its edges; pixel i has the gradient's colour at i / width.
std::unique_ptr<engine::Texture> CreateTexture(const engine::Gradient& gradient, int width);

}  // namespace VeskLib::ColorUtil
