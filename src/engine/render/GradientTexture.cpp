/*
 * Bakes a gradient into a strip of premultiplied pixels, the last one taken at 63 / 64, not at 1.
 */
#include "engine/render/GradientTexture.h"

namespace engine {

void GradientTexture::Generate() {
    std::array<PackedColor, kLength> pixels;
    for (int i = 0; i < kLength; ++i) {
        const Color color = m_gradient.Evaluate(float(i) / kLength);
        pixels[std::size_t(i)] = Pack((color * color.a).WithAlpha(color.a));
    }
    SetPixels(pixels);
}

}  // namespace engine
