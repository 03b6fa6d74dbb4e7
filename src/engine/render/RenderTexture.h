#pragma once

#include "engine/render/Texture.h"

#include <filesystem>

namespace engine {

/// A texture to draw into, with depth and stencil. Its picture lives on the GPU only, and is transparent until drawn.
class RenderTexture : public Texture {
public:
    /// More than one sample smooths edges; such a texture is always `Rgba`.
    explicit RenderTexture(PixelSize size = {1, 1}, TextureFormat format = TextureFormat::Rgba, int samples = 1);

    /// Borrows a texture from the run's pool. It may still show its last picture.
    static RenderTexture& GetTemporary(PixelSize size, TextureFormat format = TextureFormat::Rgba, int samples = 4);
    /// Giving back nothing is harmless.
    static void ReleaseTemporary(RenderTexture* texture);

    int Samples() const { return m_samples; }
    /// False at first, and again in a new GPU session.
    bool HasPicture() const { return m_framebuffer.Exists(); }

    /// Halves the memory of a finished picture. What is drawn into it afterwards has no depth or stencil test.
    void ReleaseDepth();

    unsigned Upload() override;
    /// The bottom row first. Needs a GPU session.
    std::vector<PackedColor> ReadPixels();
    /// Throws std::runtime_error when the file can't be written.
    void SavePng(const std::filesystem::path& file);

private:
    friend class DrawTarget;
    using Texture::Resize;  // its framebuffers keep their size: make another

    void MakeFramebuffers(unsigned texture);
    void Resolve();

    int m_samples;
    GpuHandle m_framebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle m_sampledFramebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle m_sampledColor{GpuHandle::Kind::Renderbuffer};
    GpuHandle m_depth{GpuHandle::Kind::Renderbuffer};
};

/// While it lives, drawing goes to a texture. Scopes nest: each puts back the target and the scissor that it found.
class DrawTarget {
public:
    explicit DrawTarget(RenderTexture& texture);
    ~DrawTarget();
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

private:
    RenderTexture& m_texture;
    int m_outerFramebuffer = 0;
    int m_outerViewport[4] = {};
    bool m_outerScissors = false;
};

}  // namespace engine
