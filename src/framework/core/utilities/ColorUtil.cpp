/*
 * Converts colours to HSV and bytes, blends them by hue and bakes a gradient into a texture.
 * EvaluateHSV finds the two keys round a time and leaves the blend to LerpHSV, which takes the
 * shorter arc of the hue circle.
 */
#include "framework/core/utilities/ColorUtil.h"

#include "engine/render/Texture.h"

namespace VeskLib::ColorUtil {

using engine::Color;
using engine::Vec4;

engine::Vec3 RGBtoHCV(Color color) {
    // Two steps of sorting the channels, each carrying along the hue at which its order begins.
    const Vec4 p = color.g < color.b ? Vec4(color.b, color.g, -1, 2.0f / 3) : Vec4(color.g, color.b, 0, -1.0f / 3);
    // From here x is the largest channel, and the smaller of y and w is the smallest.
    const Vec4 q = color.r < p.x ? Vec4(p.x, p.y, p.w, color.r) : Vec4(color.r, p.y, p.z, p.x);
    const float chroma = q.x - std::min(q.w, q.y);
    // The absolute value folds negative hues back: pure green arrives as -1/3 and leaves as 1/3.
    return {std::abs((q.w - q.y) / (6 * chroma + EPSILON) + q.z), chroma, q.x};
}

ColorHSV ToHSV(Color color) {
    const engine::Vec3 hcv = RGBtoHCV(color);
    return {hcv.x, hcv.y / (hcv.z + EPSILON), hcv.z, color.a};
}

ColorHSV LerpHSV(ColorHSV from, ColorHSV to, float t) {
    const float low = std::min(from.h, to.h);
    const float high = std::max(from.h, to.h);
    const float towardsHigh = from.h > to.h ? 1 - t : t;
    // A gap over half the circle is crossed through 1 by lifting the lower hue a full turn. From
    // 0.9 to 0.1 at t = 0.25, towardsHigh is 0.75, and going from 1.1 to 0.9 gives 0.95.
    const float hue = high - low > 0.5f ? std::fmod(engine::LerpUnclamped(low + 1, high, towardsHigh), 1.0f)
                                        : engine::LerpUnclamped(low, high, towardsHigh);
    return {hue, engine::LerpUnclamped(from.s, to.s, t), engine::LerpUnclamped(from.v, to.v, t),
            engine::LerpUnclamped(from.a, to.a, t)};
}

ColorHSV LerpHSV(Color from, Color to, float t) {
    return LerpHSV(ToHSV(from), ToHSV(to), t);
}

ColorHSV EvaluateHSV(const engine::Gradient& gradient, float time) {
    const float wrapped = engine::Repeat(time, 1);
    const auto next = std::ranges::lower_bound(gradient.keys, wrapped, {}, &engine::Gradient::Key::time);
    // Without a key on both sides there is nothing to blend, which also covers a gradient with no
    // keys. Past this line the previous key is strictly earlier than the wrapped time, so the two
    // keys never share a time. The search needs keys sorted by time.
    if (next == gradient.keys.begin() || next == gradient.keys.end()) return ToHSV(gradient.Evaluate(wrapped));
    return LerpHSV(next[-1].color, next->color, engine::InverseLerp(next[-1].time, next->time, wrapped));
}

glm::u8vec4 ToBytes(Color color) {
    // Clamped before scaling, because a float outside 0 to 255 doesn't fit a byte; 1.2 becomes
    // 255.
    return glm::round(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f);
}

std::unique_ptr<engine::Texture> CreateTexture(const engine::Gradient& gradient, int width) {
    std::vector<glm::u8vec4> pixels;
    for (int i = 0; i < width; ++i) {
        const Color color = gradient.Evaluate(static_cast<float>(i) / static_cast<float>(width));
        pixels.push_back(ToBytes((color * color.a).WithAlpha(color.a)));  // textures are premultiplied
    }
    auto texture = std::make_unique<engine::Texture>(engine::PixelSize(width, 1));
    texture->SetPixels(pixels);
    return texture;
}

}  // namespace VeskLib::ColorUtil
