#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/platform/Device.h"
#include "engine/platform/Key.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Runtime.h"

namespace playtest {

/// The player could not do what was asked.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    /// Empty: a fresh temporary folder. A given one also keeps the calendar from one session to the next.
    std::filesystem::path dataFolder{};
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{540, 960};
    /// Written before the first boot. A value that looks like a number is stored as one.
    std::vector<std::pair<std::string, std::string>> preferences{};
    /// Game parameters by name, as text. They hold at every boot, over the saved overrides, and are never saved.
    std::vector<std::pair<std::string, std::string>> parameters{};
    /// A scene to start in, in place of the program's own: "Title" or "scenes/Title".
    std::string scene{};
    /// Searched before the shipped assets.
    std::vector<std::filesystem::path> assetFolders{};
    /// Where pictures with a relative name go.
    std::filesystem::path shotsFolder{};
    /// Has a GL context from the start, not from the first shot, so that what the game renders only once is there.
    bool expectsShots = false;
};

/// A player at a simulated device. It boots a program on simulated time and acts on it only through touches, keys,
/// focus and the clock; while it runs, the caller may read anything in the game. It draws only for pictures.
///
/// The same options and actions give the same game. Points are fractions of the screen from its bottom-left corner.
/// Actions run the frames that they need, and throw Failure when they can't be done.
class Session {
public:
    static constexpr float kFrame = 1.0f / 60.0f;  // seconds

    /// Boots the program and runs its first frame.
    explicit Session(SessionOptions options = {}, engine::Program program = app::MakeProgram());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// While the game is in the background or has quit, only the calendar moves.
    void Frames(std::int64_t count = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds, for at most so many seconds, and answers whether it does.
    bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds);

    /// The three steps of a gesture, a frame each. A touch brings the game to the foreground.
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release();
    void TapAt(engine::Vec2 point);
    /// Taps an element named as in Elements.h. Fails when it is not showing or is covered.
    void Tap(const std::string& element);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void PressKey(engine::Key key);
    void Type(const std::string& text);

    /// Sets the calendar forward (or back) without running a frame.
    void MoveClock(double seconds);
    /// Sends the game to the background, where it is suspended, or brings it back.
    void SetFocus(bool focused);
    /// Closes the game properly, if it has not quit by itself.
    void Quit();
    /// Quits and starts again on the same device, calling `between` while nothing runs.
    void Restart(const std::function<void()>& between = {});
    /// Writes the screen as a PNG file and answers its path. The game doesn't move.
    std::filesystem::path Shot(const std::filesystem::path& file);

    bool IsRunning() const { return m_runtime != nullptr; }
    /// Throws Failure after the game has quit.
    void RequireRunning() const;
    double SimulatedSeconds() const { return static_cast<double>(m_frames) / kFramesPerSecond; }
    /// How many errors have been logged in all, and those not yet taken.
    int ErrorCount() const { return m_errorCount; }
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
    engine::Device& Device() { return m_device; }

private:
    static constexpr double kFramesPerSecond = 60;

    void Boot();
    void OpenSurface();
    void Frame();
    void Hear(const engine::LogMessage& message);
    void BringToForeground();

    SessionOptions m_options;
    engine::Program m_program;
    engine::Device m_device;
    std::unique_ptr<engine::Window> m_surface;
    std::vector<std::string> m_errors;
    int m_errorCount = 0;
    struct LogListener : engine::Tracked {
    } m_listener;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::uint64_t m_boots = 0;
    std::int64_t m_frames = 0;
    std::int64_t m_framesAway = 0;
    bool m_focused = true;
    engine::Vec2 m_finger{0};  // pixels
};

}  // namespace playtest
