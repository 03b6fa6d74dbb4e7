#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/render/Gpu.h"

struct SDL_Window;

namespace engine {

/// A surface with an OpenGL ES 3.0 context, which is current for as long as the window lives. Its default
/// framebuffer has 8-bit colour, depth and stencil.
class Window {
public:
    /// A resizable window on the desktop. A `size` of zero gives the tallest portrait window that fits comfortably.
    /// Throws std::runtime_error with a message for the player when there is no display or no OpenGL ES 3.
    static Window OnDesktop(const std::string& title, glm::ivec2 size = {});
    /// A surface that nobody sees, for pictures and tests. It needs neither a display nor a GPU.
    static Window Offscreen(glm::ivec2 size);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, of which a high-DPI desktop has more than it has points.
    glm::ivec2 PixelSize() const;
    /// In the desktop's points, which mouse events use.
    glm::ivec2 PointSize() const;
    float Dpi() const;
    /// The display's refreshes a second.
    int RefreshRate() const;

    /// Shows what has been drawn, after `verticalSyncCount` refreshes of the display if the driver can wait for them.
    void Present(int verticalSyncCount);

private:
    Window(const std::string& title, glm::ivec2 size, bool offscreen);
    void Close();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::optional<GpuSession> m_gpu;
    int m_verticalSyncCount = -1;
};

}  // namespace engine
