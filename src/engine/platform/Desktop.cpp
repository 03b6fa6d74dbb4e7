/*
 * Turns SDL's events into queued input and a window state that the driver reads once per poll.
 * Poll drains SDL's queue: window events update the DesktopState and the measured screen, and the
 * rest go through QueueInput to Input, where they wait for the next frame. Positions travel as
 * fractions of the window, because SDL gives mouse positions in window points while Input wants
 * pixels. Termination signals only set a flag, which Poll turns into a quit request.
 */
#include "engine/platform/Desktop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <glm/common.hpp>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Gpu.h"

namespace engine {
namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGINT, SIGHUP};

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_SPACE, Key::Space},    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_LCTRL, Key::LeftControl},
};

// Written by the signal handler and read by Poll; a volatile sig_atomic_t is a type the language
// lets a handler write safely.
volatile std::sig_atomic_t g_quitSignalled = 0;

void OnQuitSignal(int) {
    g_quitSignalled = 1;
}

// Letters are converted by arithmetic, so Key has to number them from 0 in alphabetical order:
// SDLK_c gives 2. Other keys are looked up in kKeys, and a key found in neither yields nullopt,
// which QueueInput drops.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a);
    const auto* found = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(kKeys) ? std::nullopt : std::optional(found->second);
}

/// From fractions of the window, counted from its top-left corner, to the screen's pixels.
glm::vec2 ToPixels(glm::vec2 fraction) {
    // SDL counts y downwards and Input counts it upwards, hence the flip. On a 540 by 960 screen
    // the fraction (0.25, 0.25) becomes (135, 720).
    return glm::vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

void QueueFinger(const SDL_TouchFingerEvent& event) {
    constexpr SDL_FingerID kFingerIds = 1 << 30;
    // Keeping the low 30 bits and adding 1 gives a number from 1 to 2^30, which fits an int and
    // can't collide with the mouse.
    const int finger = 1 + static_cast<int>(event.fingerId & (kFingerIds - 1));  // 0 is the mouse
    const glm::vec2 position = ToPixels({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) Input::QueueTouchDown(position, finger);
    if (event.type == SDL_FINGERMOTION) Input::QueueTouchMove(position, finger);
    if (event.type == SDL_FINGERUP) Input::QueueTouchUp(position, finger);
}

void QueueInput(const SDL_Event& event, glm::vec2 windowPoints) {
    // The half aims at the middle of a point. In a window 100 points wide, x = 0 becomes 0.005 and
    // x = 99 becomes 0.995, so positions inside the window stay off its very edges. The division
    // needs windowPoints to be at least 1, which Poll ensures.
    const auto mouseAt = [windowPoints](int x, int y) { return ToPixels((glm::vec2(x, y) + 0.5f) / windowPoints); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueueTouchDown(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueueTouchUp(mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Input::QueueTouchMove(mouseAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::QueueScroll(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad reports fingers as well, but its positions are not the window's.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) QueueFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            // Repeats that SDL sends for a held key are queued too; Input tells them from first
            // presses.
            if (const auto key = KeyOf(event.key.keysym.sym)) Input::QueueKeyDown(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) Input::QueueKeyUp(*key);
            break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        default: break;
    }
}

void Note(const SDL_WindowEvent& event, DesktopState& state) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            state.focused = true;
            state.minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            state.focused = false;
            // The release of a held finger or key may go to another window from now on, so
            // everything held is let go here.
            Input::QueueCancel();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: state.needsRepaint = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: state.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: state.minimised = false; break;
        default: break;
    }
}

}  // namespace

// The figures go to whichever device is current at this moment, so the driver's Device has to
// exist first. The flag is cleared before the handlers are installed; the other way round, a
// signal arriving in between would be lost.
Desktop::Desktop(const Window& window) : m_window(window) {
    g_quitSignalled = 0;
    for (const int signal : kQuitSignals) std::signal(signal, OnQuitSignal);
    Device::Current().info.graphicsVendorId = Gpu::Info().vendorId;
    Device::Current().info.graphicsMemoryMb = Gpu::Info().memoryMegabytes;
    MeasureScreen();
}

Desktop::~Desktop() {
    // This restores the system's default handling, not a handler that was installed before the
    // constructor ran.
    for (const int signal : kQuitSignals) std::signal(signal, SIG_DFL);
}

// Only needsRepaint starts afresh with each call. Focus and minimised carry over, and
// quitRequested stays set once it is. The reference returned is to the member that the next call
// changes.
const DesktopState& Desktop::Poll() {
    m_state.needsRepaint = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            m_state.quitRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            Note(event.window, m_state);
            // Measured after each window event, not once after the loop, so that input later in
            // the same batch is scaled to the new size.
            MeasureScreen();
        } else {
            if (event.type == SDL_MOUSEBUTTONDOWN) m_state.focused = true;  // not every desktop says so itself
            QueueInput(event, glm::max(m_window.PointSize(), 1));
        }
    }
    if (g_quitSignalled) m_state.quitRequested = true;
    return m_state;
}

void Desktop::MeasureScreen() {
    // At least one pixel each way, so that code dividing by the screen's size never meets a zero.
    Device::Current().screenSize = glm::max(m_window.PixelSize(), 1);
    Device::Current().dpi = m_window.Dpi();
}

}  // namespace engine
