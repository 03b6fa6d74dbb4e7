#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

using PixelSize = glm::ivec2;
using PackedColor = glm::vec<4, std::uint8_t>;

inline PackedColor Pack(Color color) {
    return PackedColor(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// Pixels, counted from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Says that an OpenGL ES 3.0 context is current for as long as it lives. Without one the game runs and nothing draws.
class GpuSession {
public:
    GpuSession();
    ~GpuSession();
    GpuSession(const GpuSession&) = delete;
    GpuSession& operator=(const GpuSession&) = delete;
};

/// One GL object, made on first use. It reads as missing once its session has ended, so its owner makes it anew.
class GpuHandle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GpuHandle(Kind kind) : m_kind(kind) {}
    ~GpuHandle() { Release(); }
    /// A copy makes its own object.
    GpuHandle(const GpuHandle& other) : m_kind(other.m_kind) {}
    GpuHandle& operator=(const GpuHandle&) {
        Release();
        return *this;
    }

    bool Exists() const;
    /// The object's GL name. Needs a session.
    unsigned Name();
    void Release();

private:
    Kind m_kind;
    unsigned m_name = 0;
    unsigned m_session = 0;
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

struct GpuInfo {
    std::string vendor;
    std::string renderer;
    int vendorId = 0;         // PCI; 0 when unknown
    int memoryMegabytes = 0;  // 0 when the driver does not tell
    bool isSoftware = false;
};

namespace Gpu {

bool IsAvailable();
/// Empty without a session.
const GpuInfo& Info();
/// Counts since the current frame, or the last one, began to draw.
DrawStats& Stats();

/// Clears the current target's depth and stencil, and its colour if one is given (with straight alpha).
void Clear(std::optional<Color> color);
void SetScissor(std::optional<PixelRect> scissor);
/// Waits until everything asked for has been drawn.
void Finish();

}  // namespace Gpu
}  // namespace engine
