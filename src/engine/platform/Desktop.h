#pragma once

namespace engine {

class Window;

/// What the desktop says about the game's window.
struct DesktopState {
    bool focused = true;
    bool minimised = false;
    bool quitRequested = false;  // the window was closed, or the process was asked to end
    bool needsRepaint = false;   // since the last poll it was uncovered or resized

    bool InForeground() const { return focused && !minimised; }
};

/// Connects a window to the current device: mouse, fingers and keys go to Input, and its size to Screen.
/// While one exists SIGTERM, SIGINT and SIGHUP ask the game to quit instead of killing it.
class Desktop {
public:
    explicit Desktop(const Window& window);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// Takes the events that have come since the last call.
    const DesktopState& Poll();

private:
    void MeasureScreen();

    const Window& m_window;
    DesktopState m_state;
};

}  // namespace engine
