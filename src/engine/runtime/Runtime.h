#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/runtime/Program.h"

namespace engine {

struct RunOptions {
    /// Earlier folders hide the files of later ones.
    std::vector<std::filesystem::path> assetFolders{};
    std::uint64_t seed = 1;
    /// Called before anything is loaded: the driver's chance to set the screen, the calendar and the like.
    std::function<void()> prepare{};
};

/// One run of a program, from boot to shut-down; a process has at most one at a time.
/// It reads no clock of its own: a driver makes the `Device`, and hands it frames and events.
class Runtime {
public:
    enum class Drawing { Off, On };

    /// Boots up to the first frame. Throws when the content is broken.
    Runtime(const Program& program, const RunOptions& options);
    /// Tells the components that the application quits, destroys every object and resets every `RunLocal`.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Drawing needs a current GL context.
    void Frame(float realSeconds, Drawing drawing = Drawing::Off);
    void SetFocus(bool focused);
    void SetPaused(bool paused);

private:
    void Boot(const Program& program, const RunOptions& options);
    void ShutDown();
};

}  // namespace engine
