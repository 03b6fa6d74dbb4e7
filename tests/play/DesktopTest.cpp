/*
 * Tests the engine's desktop window and the built game from outside, on a virtual X display where
 * xdotool moves a real mouse. One test runs the real-time loop in this process with a watcher
 * component to end it; the others start the game as a child process and judge it by its exit code,
 * its output and the files it leaves. Tests that need the display skip themselves where it is not
 * available.
 */
#include "engine/platform/Desktop.h"

#include <csignal>
#include <thread>

#include "engine/assets/Reflect.h"
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/runtime/RealTimeLoop.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "support/TestRun.h"
#include "support/VirtualDisplay.h"

namespace engine {
namespace {

using test::Process;
using test::VirtualDisplay;
using testing::HasSubstr;

/// Ends the run when the popup opens, or when it is plain that it won't.
class QuitOnPopup : public Component {
public:
    void Update() override {
        // The limit stops the loop even when the click misses, so that the test fails on its popup
        // check instead of hanging.
        constexpr float kPatience = 30;
        if (Scenes::Find("Popup") || Time::RealNow() > kPatience) Application::Quit();
    }
    DESCRIBE(QuitOnPopup, ())
};

TEST(Desktop, ARealClickInAResizedWindowPressesTheButtonUnderIt) {
    if (!VirtualDisplay::IsAvailable()) GTEST_SKIP() << "needs Xvfb and xdotool";
    const VirtualDisplay display;
    // Both variables must be right before the window opens below, since it is this process that
    // connects to the display.
    setenv("DISPLAY", display.Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");

    test::TestRun run({.scenes = {"scenes/Switchboard"}});
    TypeRegistry::Current().Add<QuitOnPopup>();
    Object::Create("Watcher").AddComponent<QuitOnPopup>();
    Window window = Window::OnDesktop("Stockade", {180, 320});
    Desktop desktop(window);

    // The point lies outside the window as it was, and on no button were y not turned over.
    Process mouse(display.AtWindow(
        {"windowsize", "--sync", "%1", "450", "640", "mousemove", "--window", "%1", "225", "64", "click", "1"}));
    // The mouse process must be started first, because this call returns only after the watcher
    // has quit the application.
    RunInRealTime(run.Runtime(), desktop, window);
    EXPECT_EQ(mouse.Wait(), 0) << mouse.Output();
    EXPECT_EQ(Screen::Size(), Vec2(450, 640));
    EXPECT_TRUE(Scenes::Find("Popup"));
}

TEST(Stockade, RefusesASecondCopyAndQuitsProperlyWhenTerminated) {
    if (!VirtualDisplay::IsAvailable()) GTEST_SKIP() << "needs Xvfb and xdotool";
    const VirtualDisplay display;
    Device scratch;
    // Both copies run this one command and so share a data folder, which is what makes the second
    // one refuse.
    const auto command = display.On({"env", "--chdir=/", "XDG_DATA_HOME=" + scratch.DataFolder().string(),
                                     Process::Built("stockade"), "--size", "180x320"});
    Process game(command);
    const std::filesystem::path saves = scratch.DataFolder() / "stockade/saves";
    // At most 600 pauses of 100 ms, a minute in all. The saves folder shows that the first copy
    // has reached its storage, so the second cannot overtake it.
    for (int tries = 0; tries < 600 && !std::filesystem::exists(saves); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    Process second(command);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("Another copy"));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_TRUE(std::filesystem::exists(saves / "SaveSlot_default.save"));
}

TEST(Stockade, SaysInOneLineWhyItCannotStart) {
    Device scratch;
    const std::string folder = scratch.DataFolder();
    const std::string stockade = Process::Built("stockade");
    // The configuration names a cache but no font folder, so fontconfig has no font to offer.
    ReplaceFile(folder + "/fonts.conf", "<fontconfig><cachedir>" + folder + "</cachedir></fontconfig>");
    const std::pair<std::vector<std::string>, const char*> kCases[] = {
        {{stockade, "--data-dir", folder}, "no display"},
        {{"FONTCONFIG_FILE=" + folder + "/fonts.conf", stockade, "--data-dir", folder}, "font"},
        {{stockade, "--data-dir", "/dev/null/saves"}, "can't be used"},
        {{stockade, "--data-dir", folder, "--size", "540"}, "not a size"},
    };
    for (auto [command, message] : kCases) {
        // The command is a copy, as the table is const. The emptied environment takes DISPLAY
        // away, and the FONTCONFIG_FILE entry works because env reads assignments standing before
        // the program's name.
        command.insert(command.begin(), {"env", "-i"});
        Process game(command);
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Output(), HasSubstr(message));
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

}  // namespace
}  // namespace engine
