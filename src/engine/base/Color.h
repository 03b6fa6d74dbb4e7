#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// Display-space channels from 0 to 1 with straight alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic HTML colour name.
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value run from 0 to 1.
    static Color FromHsv(Vec3 hsv, float alpha = 1);

    Vec3 ToHsv() const;
    /// "#RRGGBBAA".
    std::string ToHtml() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
