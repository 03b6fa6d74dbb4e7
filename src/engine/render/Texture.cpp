/*
 * Keeps a picture's bytes in memory and copies them to an OpenGL ES texture on demand. Writes land
 * in m_bytes and widen one band of stale rows. Upload lets Generate fill the picture once, creates
 * GL storage if there is none, and sends just that band. New storage marks every row stale, so a
 * recreated GL texture is refilled from the kept bytes.
 */
#include "engine/render/Texture.h"

#include "engine/base/RunLocal.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

struct WhiteTexture : Texture {
    WhiteTexture() { SetPixels(std::array{0xFFFFFFFFu}); }
};
RunLocal<WhiteTexture> g_white;

GLenum StorageOf(TextureFormat format) {
    // Indexed by the enum's value, so the order must follow TextureFormat.
    constexpr GLenum kStorage[] = {GL_RGBA8, GL_RGBA32F, GL_RGB565, GL_DEPTH24_STENCIL8};
    return kStorage[int(format)];
}

}  // namespace

Texture::Texture(PixelSize size, TextureFormat format) : m_size(glm::max(size, 1)), m_format(format) {}

Texture& Texture::White() {
    return *g_white;
}

void Texture::Resize(PixelSize size) {
    m_size = glm::max(size, 1);
    m_bytes.clear();
    // Storage from glTexStorage2D can't change size, so the name is given up and Upload allocates
    // again.
    m_texture.Release();
}

std::size_t Texture::RowBytes(int width) const {
    return std::size_t(width) * (m_format == TextureFormat::RgbaFloat ? sizeof(Vec4) : 4);
}

void Texture::SetBytes(std::span<const std::byte> bytes, PixelRect area) {
    const bool fits = area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
                      area.x + area.width <= m_size.x && area.y + area.height <= m_size.y;
    if (!fits || bytes.size() != RowBytes(area.width) * std::size_t(area.height))
        throw std::out_of_range("The pixels don't fit the texture");
    if (bytes.empty()) return;
    // The first write makes the whole picture, zero-filled, so pixels outside `area` have a
    // defined value.
    m_bytes.resize(RowBytes(m_size.x) * std::size_t(m_size.y));
    // In a 4-pixel-wide Rgba texture, an area at x = 1, y = 2 starts at byte 16 * 2 + 4 = 36.
    for (int row = 0; row < area.height; ++row)
        std::memcpy(&m_bytes[RowBytes(m_size.x) * std::size_t(area.y + row) + RowBytes(area.x)],
                    &bytes[RowBytes(area.width) * std::size_t(row)], RowBytes(area.width));
    // The band runs up to but excluding m_staleTo. Rows 2 to 4 joined by 6 to 7 become 2 to 7,
    // including the clean rows between.
    m_staleFrom = m_staleFrom < m_staleTo ? std::min(m_staleFrom, area.y) : area.y;
    m_staleTo = std::max(m_staleTo, area.y + area.height);
}

void Texture::Allocate() {
    // A full chain down to one pixel: 256 by 64 gives 1 + 8 = 9 levels.
    const int levels = mipmaps ? 1 + int(std::log2(std::max(m_size.x, m_size.y))) : 1;
    const bool filtered = smooth && m_format != TextureFormat::RgbaFloat && m_format != TextureFormat::Depth;
    const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, m_texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(m_format), m_size.x, m_size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered && mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    m_staleFrom = 0;
    m_staleTo = m_size.y;
}

unsigned Texture::Upload() {
    if (!std::exchange(m_generated, true)) Generate();
    if (!m_texture.Exists()) Allocate();
    if (m_staleFrom < m_staleTo && !m_bytes.empty()) {
        glBindTexture(GL_TEXTURE_2D, m_texture.Name());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleFrom, m_size.x, m_staleTo - m_staleFrom, GL_RGBA,
                        m_format == TextureFormat::RgbaFloat ? GL_FLOAT : GL_UNSIGNED_BYTE,
                        &m_bytes[RowBytes(m_size.x) * std::size_t(m_staleFrom)]);
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    m_staleFrom = m_staleTo = 0;
    return m_texture.Name();
}

}  // namespace engine
