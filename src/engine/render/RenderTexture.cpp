/*
 * Lets the engine draw into textures and read them back. A `DrawTarget` creates the framebuffers
 * on first use, redirects drawing, and on its end resolves the samples, refreshes the mipmaps and
 * restores the outer target. `Upload`, `ReadPixels` and `ReleaseDepth` rely on the same scope. The
 * pool lends out textures that match in size, format and sample count.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/RunLocal.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// The pool keeps ownership while a texture is lent. Holding it by pointer keeps lent references
// good when the list grows.
struct Pooled {
    std::unique_ptr<RenderTexture> texture;
    bool isLent = false;
};
RunLocal<std::vector<Pooled>> g_pool;

// Works on whichever framebuffer is bound. Samples are capped at what the GPU offers: 8 becomes 4
// where 4 is the most, and 1 becomes 0, which means plain storage.
void AttachBuffer(GpuHandle& buffer, GLenum attachment, GLenum storage, int samples, PixelSize size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, mostSamples) : 0, storage, size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

RenderTexture::RenderTexture(PixelSize size, TextureFormat format, int samples)
    : Texture(size, samples > 1 ? TextureFormat::Rgba : format), m_samples(std::max(samples, 1)) {}

RenderTexture& RenderTexture::GetTemporary(PixelSize size, TextureFormat format, int samples) {
    // Built first so that the constructor's adjustments count in the comparison: a request for
    // `Depth` with 4 samples looks for `Rgba`.
    auto wanted = std::make_unique<RenderTexture>(size, format, samples);
    auto found = std::ranges::find_if(*g_pool, [&](const Pooled& pooled) {
        return !pooled.isLent && pooled.texture->Size() == wanted->Size() &&
               pooled.texture->Format() == wanted->Format() && pooled.texture->Samples() == wanted->Samples();
    });
    Pooled& pooled = found != g_pool->end() ? *found : g_pool->emplace_back(std::move(wanted));
    pooled.isLent = true;
    return *pooled.texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    for (Pooled& pooled : *g_pool)
        if (pooled.texture.get() == texture) pooled.isLent = false;
}

unsigned RenderTexture::Upload() {
    if (!HasPicture()) {
        // Opening and closing a target is enough to create the framebuffers and clear them.
        const DrawTarget target(*this);
    }
    return Texture::Upload();
}

void RenderTexture::ReleaseDepth() {
    const DrawTarget target(*this);  // GL detaches a deleted buffer only from the framebuffer that is bound
    m_depth.Release();
}

void RenderTexture::MakeFramebuffers(unsigned texture) {
    const bool holdsDepth = Format() == TextureFormat::Depth;
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, holdsDepth ? GL_DEPTH_STENCIL_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, texture, 0);
    // With several samples, the texture's framebuffer only receives the resolved picture. The
    // sampled one stays bound from here, so the depth buffer and the clear below go to the one
    // that is drawn into.
    if (m_samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_sampledFramebuffer.Name());
        AttachBuffer(m_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, m_samples, Size());
    }
    if (!holdsDepth) AttachBuffer(m_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, m_samples, Size());
    Gpu::Clear(kClear);
}

void RenderTexture::Resolve() {
    if (m_samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampledFramebuffer.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Name());
        glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (mipmaps) {
        glBindTexture(GL_TEXTURE_2D, Texture::Upload());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

std::vector<PackedColor> RenderTexture::ReadPixels() {
    // A texture without a picture is first cleared and resolved here, so the read below finds
    // defined pixels. The read uses the resolved framebuffer, as GL can't read pixels from a
    // multisampled one.
    Upload();
    const DrawTarget target(*this);
    std::vector<PackedColor> pixels(std::size_t(Size().x) * std::size_t(Size().y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Name());
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void RenderTexture::SavePng(const std::filesystem::path& file) {
    std::vector<PackedColor> pixels = ReadPixels();
    // Divides colour by alpha again: 100 under an alpha of 128 becomes about 199. Skipping alpha 0
    // avoids a division by zero.
    for (PackedColor& pixel : pixels)
        if (pixel.a > 0 && pixel.a < 255)  // PNG has straight alpha
            pixel = Pack(
                (Color{float(pixel.r), float(pixel.g), float(pixel.b)} * (1.0f / pixel.a)).WithAlpha(pixel.a / 255.0f));
    // Starts at the last row and steps backwards, because the pixels begin with the bottom row. A
    // 4 by 3 picture starts at pixel 8 with a stride of -16 bytes.
    const PackedColor* topRow = &pixels[pixels.size() - std::size_t(Size().x)];
    if (!stbi_write_png(file.c_str(), Size().x, Size().y, 4, topRow, -4 * Size().x))
        throw std::runtime_error("Can't write " + file.string());
}

DrawTarget::DrawTarget(RenderTexture& texture) : m_texture(texture) {
    // The base version is called because the override would open another `DrawTarget` for a
    // texture without a picture, and so on without end.
    const unsigned name = texture.Texture::Upload();
    // The outer state is saved before `MakeFramebuffers` changes the binding, and scissors go off
    // before its clear, which they would otherwise cut.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_outerFramebuffer);
    glGetIntegerv(GL_VIEWPORT, m_outerViewport);
    m_outerScissors = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    if (!texture.HasPicture()) texture.MakeFramebuffers(name);
    glBindFramebuffer(GL_FRAMEBUFFER,
                      (texture.m_samples > 1 ? texture.m_sampledFramebuffer : texture.m_framebuffer).Name());
    glViewport(0, 0, texture.Size().x, texture.Size().y);
}

DrawTarget::~DrawTarget() {
    // Drawing may have left scissors on, and they would crop the blit in `Resolve`.
    glDisable(GL_SCISSOR_TEST);
    m_texture.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_outerFramebuffer));
    glViewport(m_outerViewport[0], m_outerViewport[1], m_outerViewport[2], m_outerViewport[3]);
    if (m_outerScissors) glEnable(GL_SCISSOR_TEST);
}

}  // namespace engine
