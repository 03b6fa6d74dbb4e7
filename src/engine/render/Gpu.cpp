/*
 * Tracks the one open GPU session and ties each GL object to the session that made it.
 * `GpuSession` takes a number when it opens, and `GpuHandle` stores that number beside its GL
 * name. A handle from an ended session therefore reads as missing, and `Name` makes its object
 * anew in the current one. The GPU's details and the draw counters are shared by all callers and
 * emptied when the session closes.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

// These follow the GL context, which may outlive a run or be made in the middle of one.
unsigned g_sessionsStarted = 0;
unsigned g_session = 0;  // 0: none
GpuInfo g_info;
DrawStats g_stats;

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int VideoMemoryMegabytes() {
    constexpr GLenum kDedicatedKilobytes = 0x9047;  // of GL_NVX_gpu_memory_info
    GLint kilobytes = 0;
    if (GlText(GL_EXTENSIONS).find("GL_NVX_gpu_memory_info") != std::string::npos)
        glGetIntegerv(kDedicatedKilobytes, &kilobytes);
    return kilobytes / 1024;
}

GpuInfo ReadInfo() {
    constexpr std::pair<std::string_view, int> kVendors[] = {
        {"Intel", 0x8086}, {"NVIDIA", 0x10DE}, {"AMD", 0x1002}, {"ARM", 0x13B5}, {"Qualcomm", 0x5143}};
    GpuInfo info{GlText(GL_VENDOR), GlText(GL_RENDERER)};
    for (const auto& [name, id] : kVendors)
        if (info.vendor.find(name) != std::string::npos) info.vendorId = id;
    info.memoryMegabytes = VideoMemoryMegabytes();
    info.isSoftware = info.renderer.starts_with("llvmpipe") || info.renderer.starts_with("softpipe");
    return info;
}

}  // namespace

GpuSession::GpuSession() {
    // Thrown before anything changes; as no destructor runs after a throwing constructor, the open
    // session stays as it was.
    if (g_session != 0) throw std::logic_error("A GPU session is already open");
    // A new number each time: a handle from session 1 does not match session 2, even if GL gives
    // out the same name again.
    g_session = ++g_sessionsStarted;
    g_info = ReadInfo();
    glFrontFace(GL_CW);  // the axes are left-handed
    glDepthFunc(GL_LEQUAL);
}

GpuSession::~GpuSession() {
    g_session = 0;
    g_info = {};
    g_stats = {};
}

bool GpuHandle::Exists() const {
    // A new handle holds session 0, which equals `g_session` while none is open, so the name has
    // to be tested too.
    return m_name != 0 && m_session == g_session;
}

unsigned GpuHandle::Name() {
    if (Exists()) return m_name;
    if (!Gpu::IsAvailable()) throw std::logic_error("Drawing needs a GPU session");
    m_session = g_session;
    switch (m_kind) {
        case Kind::Buffer: glGenBuffers(1, &m_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_name); break;
        case Kind::Texture: glGenTextures(1, &m_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
        case Kind::Program: m_name = glCreateProgram(); break;
    }
    return m_name;
}

void GpuHandle::Release() {
    // A name from an ended session is only forgotten, since in the current context it may belong
    // to another object.
    if (Exists()) {
        switch (m_kind) {
            case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &m_name); break;
            case Kind::Texture: glDeleteTextures(1, &m_name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
            case Kind::Program: glDeleteProgram(m_name); break;
        }
    }
    m_name = 0;
}

bool Gpu::IsAvailable() {
    return g_session != 0;
}

const GpuInfo& Gpu::Info() {
    return g_info;
}

DrawStats& Gpu::Stats() {
    return g_stats;
}

void Gpu::Clear(std::optional<Color> color) {
    // `glClear` obeys the depth mask, so after a draw without depth writes the old depth would
    // stay.
    glDepthMask(GL_TRUE);
    // The target holds premultiplied colours: pure red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::SetScissor(std::optional<PixelRect> scissor) {
    if (!scissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
}

void Gpu::Finish() {
    if (IsAvailable()) glFinish();
}

}  // namespace engine
