/*
 * Runs the game on a simulated device, a sixtieth of a second at a time. Actions queue input and
 * then run frames through Frame, which moves the frame count, the calendar and the runtime
 * together. A null m_runtime means that the game has quit, and m_focused tells whether it is in
 * the foreground; in either absence m_framesAway grows instead. Boot makes a new runtime on the
 * same device, so a restart keeps the data, while the frame count and the errors run on.
 */
#include "playtest/Session.h"

#include <cmath>
#include <fstream>

#include "engine/base/ParseNumber.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/parameters/GameParameterCommandParser.h"
#include "playtest/Elements.h"

namespace playtest {
namespace {

using namespace engine;

constexpr const char* kClockFile = "playtest-clock.txt";
constexpr int kFramesHeldInATap = 3;

void SetPreference(const std::string& key, const std::string& value) {
    if (const auto whole = ParseNumber<int>(value)) {
        Preferences::SetInt(key, *whole);
    } else if (const auto number = ParseNumber<float>(value)) {
        Preferences::SetFloat(key, *number);
    } else {
        Preferences::SetString(key, value);
    }
}

void SetParameters(const std::vector<std::pair<std::string, std::string>>& parameters) {
    using Parser = VeskLib::GameParameterCommandParser;
    VeskLib::GameParameterParseResult parsed;
    for (const auto& [name, value] : parameters) Parser::ParsePair(name, value, parsed);
    // Errors are checked before Apply, so one bad parameter stops them all from taking effect; the
    // first error is the one reported.
    if (const auto& errors = parsed.ParseErrors; !errors.empty()) {
        throw Failure(errors.front().ParameterName + ": " + errors.front().ErrorMessage);
    }
    Parser::Apply(parsed, VeskLib::EParameterApplyMode::AS_AB_TEST);
}

}  // namespace

Session::Session(SessionOptions options, Program program)
    : m_options(std::move(options)),
      m_program(std::move(program)),
      m_device(Device::Kind::Simulated, m_options.dataFolder) {
    m_device.screenSize = m_options.screenSize;
    std::string clock;
    std::getline(std::ifstream(m_device.DataFolder() / kClockFile), clock);
    m_device.now = DateTime::Parse(clock).value_or(m_device.now);

    if (!m_options.parameters.empty()) {
        // The hook stays in m_program, which each Boot passes on, so the parameters are set again
        // after a restart. It may hold `this` because a Session can't be copied or moved.
        m_program.hooks.push_back({Moment::AfterCodeLoaded, [this] { SetParameters(m_options.parameters); }});
    }
    const std::string& scene = m_options.scene;
    if (!scene.empty()) m_program.scenes = {scene.find('/') == std::string::npos ? "scenes/" + scene : scene};
    m_options.assetFolders.push_back(FindAssetsFolder());
    if (m_options.expectsShots) OpenSurface();
    Log::OnMessage().Add(&m_listener, [this](const LogMessage& message) { Hear(message); });
    Boot();
}

Session::~Session() {
    Quit();
    if (!m_options.dataFolder.empty()) std::ofstream(m_device.DataFolder() / kClockFile) << m_device.now.ToString();
}

void Session::Boot() {
    const auto prepare = [this] {
        // The exchange leaves the list empty, so that later starts find what the game has saved
        // since and not these values again.
        for (const auto& [key, value] : std::exchange(m_options.preferences, {})) SetPreference(key, value);
    };
    // Each start has a seed of its own, as it has for a player.
    constexpr std::uint64_t kSeedStride = std::uint64_t{1} << 32;
    // With a seed of 1 the starts get 1, 4294967297, 8589934593 and so on, which keeps them apart
    // from those of a session with a seed of 2.
    const std::uint64_t seed = m_options.seed + kSeedStride * m_boots++;
    m_runtime = std::make_unique<Runtime>(
        m_program, RunOptions{.assetFolders = m_options.assetFolders, .seed = seed, .prepare = prepare});
    m_focused = true;
    // Frames counted after a quit are no absence of the new game, so they are dropped before its
    // first frame.
    m_framesAway = 0;
    Frame();
}

void Session::OpenSurface() {
    if (!m_surface) m_surface.reset(new Window(Window::Offscreen(m_device.screenSize)));
}

void Session::Hear(const LogMessage& message) {
    if (message.severity < Severity::Error) return;
    ++m_errorCount;
    m_errors.push_back(message.text);
}

void Session::Frame() {
    ++m_frames;
    if (!m_runtime || !m_focused) {
        ++m_framesAway;
        MoveClock(kFrame);
        return;
    }
    // The first frame after an absence is as long as the absence, which the calendar has counted already.
    const float absence = static_cast<float>(std::exchange(m_framesAway, 0)) * kFrame;
    // After 60 frames away the calendar is set back 1 s and the runtime gets a single frame of 1 s
    // and 1/60; without the step back that second would count twice. With no absence this moves
    // the calendar by zero.
    MoveClock(-absence);
    m_runtime->Frame(absence + kFrame);
    // Asked after the frame has returned, since Quit destroys the runtime that was running it.
    if (Application::IsQuitRequested()) Quit();
}

void Session::Frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) Frame();
}

void Session::Wait(double seconds) {
    Frames(std::llround(seconds * kFramesPerSecond));
}

bool Session::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double deadline = SimulatedSeconds() + timeoutSeconds;
    while (!condition()) {
        if (SimulatedSeconds() >= deadline) return false;
        Frame();
    }
    return true;
}

void Session::RequireRunning() const {
    if (!m_runtime) throw Failure("the game has quit");
}

void Session::BringToForeground() {
    SetFocus(true);
    // Coming back runs a frame, in which the game may quit, so SetFocus's own check is not enough.
    RequireRunning();
}

void Session::Press(Vec2 point) {
    BringToForeground();
    m_finger = point * Screen::Size();
    Input::QueueTouchDown(m_finger);
    Frame();
}

void Session::MoveTo(Vec2 point) {
    m_finger = point * Screen::Size();
    // If the game quits in mid-gesture, nothing more is queued but frames still count, so Drag
    // runs to its end without a throw.
    if (m_runtime) Input::QueueTouchMove(m_finger);
    Frame();
}

void Session::Release() {
    if (m_runtime) Input::QueueTouchUp(m_finger);
    Frame();
}

void Session::TapAt(Vec2 point) {
    Press(point);
    Frames(kFramesHeldInATap);
    Release();
    Frame();
}

void Session::Tap(const std::string& element) {
    BringToForeground();
    TapAt(PointOfElement(element) / Screen::Size());
}

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
    // 0.5 s makes 30 moves; a drag of 0 s still makes one, which lands on `to`.
    const std::int64_t steps = std::max<std::int64_t>(1, std::llround(seconds * kFramesPerSecond));
    Press(from);
    for (std::int64_t step = 1; step <= steps; ++step) {
        MoveTo(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Release();
}

void Session::PressKey(Key key) {
    BringToForeground();
    Input::QueueKeyDown(key);
    Input::QueueKeyUp(key);
    Frames(2);
}

void Session::Type(const std::string& text) {
    BringToForeground();
    Input::QueueText(text);
    Frames(2);
}

void Session::MoveClock(double seconds) {
    m_device.now += TimeSpan::FromSeconds(seconds);
}

void Session::SetFocus(bool focused) {
    RequireRunning();
    // Asking for the present state does nothing, so callers may do so at every step. m_focused
    // changes before the Frame below, which would otherwise count as one more frame away.
    if (std::exchange(m_focused, focused) == focused) return;
    if (!focused) Input::QueueCancel();
    m_runtime->SetFocus(focused);
    m_runtime->SetPaused(!focused);
    if (focused) Frame();
}

void Session::Quit() {
    m_runtime.reset();
}

void Session::Restart(const std::function<void()>& between) {
    // The old runtime must go first: in Boot, make_unique builds the new one before the assignment
    // would free the old.
    Quit();
    if (between) between();
    Boot();
}

std::filesystem::path Session::Shot(const std::filesystem::path& file) {
    RequireRunning();
    std::filesystem::path path = m_options.shotsFolder / file;
    if (!path.has_extension()) path += ".png";
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    OpenSurface();
    Rendering::Screenshot(m_device.screenSize, path);
    return path;
}

}  // namespace playtest
