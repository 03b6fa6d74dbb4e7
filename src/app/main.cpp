/*
 * Reads the command line and plays the game in a desktop window until it ends. `main` parses the
 * options and turns an exception into an exit code, while `Play` builds the device, window,
 * desktop and runtime in turn, opens the sound and enters the real-time loop. Those four are
 * locals, so they are taken down in reverse order, also when an exception ends the run.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/Program.h"
#include "engine/audio/Audio.h"
#include "engine/base/Build.h"
#include "engine/canvas/text/Font.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/runtime/RealTimeLoop.h"
#include "engine/runtime/Runtime.h"

namespace {

void Play(const std::string& dataFolder, const std::string& size) {
    using namespace engine;
    // Zero by zero stands for no size given, which leaves the choice to the window.
    const glm::ivec2 windowSize = size.empty() ? glm::ivec2(0) : ParseScreenSize(size);
    const RunOptions options{.assetFolders = {FindAssetsFolder()}, .seed = std::random_device()()};
    Device device(Device::Kind::Real, dataFolder);
    Font::Default();  // a missing font ends the start here, not every text later

    Window window = Window::OnDesktop("Stockade", windowSize);
    Desktop desktop(window);  // outlives the run, so that a second signal can't cut the last save short
    Runtime runtime(app::MakeProgram(), options);
    Audio::OpenDevice();
    RunInRealTime(runtime, desktop, window);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    std::string size;
    CLI::App cli("Hold the base against the zombies. The mouse is your finger; Escape is the back key.", "stockade");
    cli.add_option("--data-dir", dataFolder, "Where saves are kept (default: $XDG_DATA_HOME/stockade)")
        ->type_name("DIR");
    cli.add_option("--size", size, "The window's size (default: as tall as fits the desktop)")->type_name("WxH");
    cli.set_version_flag("--version", fmt::format("Stockade {}", engine::Build::Version()));
    // The macro returns from `main` itself on a wrong option, and also after `--help` or
    // `--version`, so no window opens then.
    CLI11_PARSE(cli, argc, argv);

    try {
        Play(dataFolder, size);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "stockade: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
