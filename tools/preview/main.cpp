/*
 * Turns a command line into one contact sheet of pictures. Declare binds the flags to a single
 * Options value, Complete fills in what the user left out, and Run builds an offscreen window and
 * a runtime and feeds each path through a Studio. Complete has to come after parsing, because its
 * defaults depend on the paths given, and before Run, which takes the picture size as final.
 */
#include "app/Program.h"
#include "engine/base/Build.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "preview/Studio.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

using namespace engine;

struct Options {
    std::vector<std::string> paths;
    std::string output = "preview.png";
    // 0 leaves the number per row to SaveSheet.
    int columns = 0;
    bool bare = false;
    preview::ShotOptions shots{.ground = "#9ccb6b"};
};

// The separator after the first number may be a comma or an x and is matched without being
// counted, so "540x960" yields 2 and "1,2,3" yields 3. A different total throws a CLI11 error,
// which the parse in main reports like any other bad argument. Components that were not read stay
// 0.
Vec3 ParseNumbers(const std::string& text, int count) {
    Vec3 value{};
    if (std::sscanf(text.c_str(), "%f%*[,x]%f,%f", &value.x, &value.y, &value.z) != count)
        throw CLI::ValidationError(text, fmt::format("expected {} numbers", count));
    return value;
}

// The options and callbacks hold references into the caller's Options, so it must outlive the
// parsing of the command.
void Declare(CLI::App& command, Options& options) {
    preview::ShotOptions& shots = options.shots;
    command.add_option("paths", options.paths, "Models, templates, scenes or folders of them")->required();
    command.add_option("-o,--output", options.output, "The PNG file to write");
    command.add_option_function<std::string>(
        "--size", [&](const std::string& text) { shots.size = PixelSize(ParseNumbers(text, 2)); },
        "WxH of each picture (default 360x360; 540x960 for scenes and views)");
    // Each flag takes a single value, so a path that follows it is still read as a path.
    command
        .add_option_function<std::vector<std::string>>(
            "--view",
            [&](const std::vector<std::string>& texts) {
                for (const std::string& text : texts)
                    shots.views.push_back(text == "game" ? Vec2(55, 0) : Vec2(ParseNumbers(text, 2)));
            },
            "PITCH,YAW or 'game'; may be given several times (default 28,150: a figure's front)")
        ->allow_extra_args(false);
    command.add_option("--after", shots.times, "Simulated seconds, a picture for each: 0.1,0.3,1")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_option("--call", shots.calls, "METHOD or METHOD=ARGUMENT, sent to every object first: Play=Run")
        ->allow_extra_args(false);
    command.add_option_function<std::string>(
        "--at", [&](const std::string& text) { shots.focus = ParseNumbers(text, 3); }, "X,Y,Z to look at");
    command.add_option("--span", shots.span, "The height seen, in world units (default: fit each subject)");
    command.add_option("--fov", shots.fieldOfView, "A perspective view of this many degrees, with fog");
    command.add_option("--material", shots.material, "Replaces the first material of the first model");
    command.add_option("--ground", shots.ground, "The floor's colour, or none");
    command.add_option("--columns", options.columns, "Pictures in a row");
    command.add_flag("--time", shots.timesFrames, "Print how long a frame takes without smoothed edges");
    command.add_flag("--bare", options.bare, "Load no settings and start no managers (always so for models)");
}

// Needs at least one path, which the required option ensures. The first path alone decides size
// and labels for the whole sheet.
void Complete(Options& options) {
    preview::ShotOptions& shots = options.shots;
    const bool fillsScreen = preview::IsScene(options.paths[0]) || options.paths[0].starts_with("views/");
    // A zero or negative side replaces both, so 500x0 becomes the full default.
    if (shots.size.x <= 0 || shots.size.y <= 0) shots.size = fillsScreen ? PixelSize(540, 960) : PixelSize(360, 360);
    shots.labels = !fillsScreen;
    if (shots.times.empty()) shots.times.push_back(0);
    std::ranges::sort(shots.times);
    // One path that is neither a model nor a texture leaves the flag as the user set it.
    options.bare |= std::ranges::all_of(
        options.paths, [](const std::string& path) { return preview::IsModel(path) || preview::IsTexture(path); });
}

void Run(const Options& options) {
    Device device;
    device.screenSize = options.shots.size;
    const Window window = Window::Offscreen(options.shots.size);
    Program program = app::MakeProgram();
    program.scenes.clear();
    // Keeps just the type registration; all other members fall back to their defaults.
    if (options.bare) program = {.registerTypes = program.registerTypes};
    Runtime runtime(program,
                    {.assetFolders = {Build::SourceFolder() / "assets", Build::SourceFolder() / "tests/assets"}});

    // The studio holds a reference to the runtime, so the runtime is declared first and destroyed
    // later.
    preview::Studio studio(runtime, options.shots);
    for (const std::string& path : options.paths)
        for (const std::string& subject : preview::Expand(path)) studio.Shoot(subject);
    studio.SaveSheet(options.output, options.columns);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Photographs content into a contact sheet, without a display.");
    Options options;
    Declare(command, options);
    // Returns from main by itself on a parse error or a help request.
    CLI11_PARSE(command, argc, argv);
    Complete(options);
    try {
        Run(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
