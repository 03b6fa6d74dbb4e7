/*
 * Decodes a PNG with stb_image into four channels, then copies it bottom row first with colour
 * multiplied by alpha.
 */
#include "engine/render/PngTexture.h"

#include <stb/stb_image.h>

#include <climits>

namespace engine {

std::unique_ptr<Texture> DecodePng(std::string_view bytes) {
    constexpr int kChannels = 4;
    // The signature turns away the other formats that stb_image would read, and empty input too.
    // The size limit keeps the cast to int from overflowing.
    if (!bytes.starts_with("\x89PNG") || bytes.size() > INT_MAX) return nullptr;
    PixelSize size{};
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) return nullptr;

    // A file begins with its top row and has straight alpha; a texture is the other way in both.
    std::vector<std::uint8_t> pixels;
    for (int row = size.y - 1; row >= 0; --row) {
        const stbi_uc* pixel = decoded.get() + std::size_t(row) * std::size_t(size.x) * kChannels;
        for (int column = 0; column < size.x; ++column, pixel += kChannels) {
            // The division rounds down: a channel of 200 under an alpha of 128 becomes 25600 / 255
            // = 100.
            for (int channel = 0; channel < 3; ++channel)
                pixels.push_back(std::uint8_t(pixel[channel] * pixel[3] / 255));
            pixels.push_back(pixel[3]);
        }
    }
    auto texture = std::make_unique<Texture>(size);
    texture->SetPixels(pixels);
    return texture;
}

}  // namespace engine
