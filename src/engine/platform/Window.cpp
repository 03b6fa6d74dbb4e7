/*
 * Opens an SDL window with an OpenGL ES 3.0 context, on the desktop or offscreen, and shows its
 * frames. The constructor starts SDL's video, picks a size, asks for the context's properties, and
 * then makes the window, the context and the GPU session, each of which needs the one before.
 * Close takes them down in reverse, both for the destructor and for a constructor that fails
 * halfway. The remaining methods ask SDL afresh at each call, because the window can be resized or
 * moved to another display.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr glm::ivec2 kSizeWithoutDesktopBounds{540, 960};
constexpr float kShareOfDesktopHeight = 0.9f;  // leaves room for the title bar
constexpr float kUsualDpi = 96;
constexpr int kUsualRefreshRate = 60;

/// SDL's own list ends in drivers that show nothing, under which the game would run unseen. Wayland comes first
/// where there is one, because it blurs X11 windows on a high-DPI screen.
const char* DesktopDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
}

void StartVideo(bool offscreen) {
    // Leaves SIGINT and SIGTERM to the program, where SDL would turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this a finger would be reported twice, as a touch and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also reaches the game, instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The player's own SDL_VIDEODRIVER outranks a normal hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DesktopDrivers(),
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // An override that stayed in place would outrank the normal hint of a desktop window opened
    // later.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        throw std::runtime_error(std::string("There is no display to open a window on (") + SDL_GetError() +
                                 "). Start the game from a graphical desktop.");
    }
}

// The largest 9:16 size in whole units that fits both ways. With 1920x1040 usable, the height
// allows 936 / 16 = 58 units and the width 1920 / 9 = 213, so the window is 522x928.
glm::ivec2 SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kSizeWithoutDesktopBounds;
    const int unit =
        std::min(static_cast<int>(static_cast<float>(desktop.h) * kShareOfDesktopHeight) / 16, desktop.w / 9);
    return {9 * unit, 16 * unit};
}

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before either.
void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

// The window is built directly in the caller's object, which is what allows returning a type that
// can't be copied or moved.
Window Window::OnDesktop(const std::string& title, glm::ivec2 size) {
    return Window(title, size, false);
}

Window Window::Offscreen(glm::ivec2 size) {
    return Window("", size, true);
}

Window::Window(const std::string& title, glm::ivec2 size, bool offscreen) {
    StartVideo(offscreen);
    // Has to follow StartVideo, since the desktop's bounds are known only once video is running.
    if (size.x <= 0 || size.y <= 0) size = SizeThatFitsDesktop();
    AskForOpenGlEs3();
    // Hidden until it is whole: setting its limits sends it its first size again, which would undo a resize made as
    // it appears, by the player or the window manager.
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, kFlags);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    // Also true when the window itself wasn't created, as the context is then not attempted.
    if (!m_context) {
        // Copied before Close, whose own SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        // A constructor that throws doesn't get its destructor run, so the cleanup is done by
        // hand.
        Close();
        throw std::runtime_error("The game needs OpenGL ES 3.0, which the graphics driver doesn't offer: " + reason);
    }
    m_gpu.emplace();
    // An offscreen surface keeps the exact size asked for, however small.
    if (!offscreen) SDL_SetWindowMinimumSize(m_window, kSmallestSize.x, kSmallestSize.y);
    SDL_ShowWindow(m_window);
}

Window::~Window() {
    Close();
}

// Copes with a window or context that was not made. The GPU session goes first, while its context
// still exists.
void Window::Close() {
    m_gpu.reset();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    // Balances the start in StartVideo. SDL counts these, so video keeps running while another
    // window uses it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

float Window::Dpi() const {
    float dpi = 0;
    // Some displays report success with a density of zero, which counts as unknown.
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), nullptr, nullptr, &dpi) == 0 && dpi > 0;
    return known ? dpi : kUsualDpi;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::Present(int verticalSyncCount) {
    // The interval is set on a change rather than every frame. The stored value starts at -1, so a
    // first call with 0 or more does set it.
    if (verticalSyncCount != m_verticalSyncCount) SDL_GL_SetSwapInterval(verticalSyncCount);
    m_verticalSyncCount = verticalSyncCount;
    SDL_GL_SwapWindow(m_window);
}

}  // namespace engine
