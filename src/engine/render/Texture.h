#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Gpu.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

enum class TextureFormat {
    Rgba,       ///< A byte a channel, the colour premultiplied by alpha.
    RgbaFloat,  ///< Data for shaders; never filtered.
    Rgb565,     ///< This and the next are for render textures only.
    Depth,
};

/// A picture whose first row is at v = 0. It keeps its pixels, so it can be filled with no GPU and outlasts a session.
/// A texture that makes its own picture derives from this and overrides `Generate`.
class Texture : public Asset {
public:
    /// Transparent at first.
    explicit Texture(PixelSize size = {1, 1}, TextureFormat format = TextureFormat::Rgba);

    /// One opaque white pixel, which lasts for the run.
    static Texture& White();

    virtual PixelSize Size() const { return m_size; }
    TextureFormat Format() const { return m_format; }
    /// Drops the picture.
    void Resize(PixelSize size);

    /// Overwrites `area`, or everything, with tightly packed rows of pixels in the texture's format.
    template <class Pixels>
    void SetPixels(const Pixels& pixels, std::optional<PixelRect> area = {}) {
        SetBytes(std::as_bytes(std::span(pixels)), area.value_or(PixelRect{0, 0, m_size.x, m_size.y}));
    }
    /// Empty until something is set or generated.
    std::span<const std::byte> Bytes() const { return m_bytes; }

    /// Brings the GPU's copy up to date and answers its GL name.
    virtual unsigned Upload();

    /// These three are read when the texture first reaches the GPU.
    bool smooth = true;
    bool repeats = false;
    bool mipmaps = false;

protected:
    /// Called once, when the picture is first needed.
    virtual void Generate() {}

private:
    void SetBytes(std::span<const std::byte> bytes, PixelRect area);
    void Allocate();
    std::size_t RowBytes(int width) const;

    PixelSize m_size;
    TextureFormat m_format;
    std::vector<std::byte> m_bytes;
    int m_staleFrom = 0, m_staleTo = 0;  // the rows that the GPU lacks
    bool m_generated = false;
    GpuHandle m_texture{GpuHandle::Kind::Texture};

    DESCRIBE(Texture, (), smooth, repeats, mipmaps)
};

}  // namespace engine
