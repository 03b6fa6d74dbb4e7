#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/DeviceInfo.h"

namespace engine {

class FolderLock;

/// The machine that the game runs on: its screen, its clock, its disk and its browser.
///
/// A driver makes one before it boots a run and keeps it for as many runs as it likes. While none exists, each run
/// has a simulated device of its own, so a unit test needs no set-up and simply changes Device::Current().
class Device {
public:
    enum class Kind {
        Real,       // the system's clock, network and browser; data in the user's data folder
        Simulated,  // a clock that frames move, no network, no browser; data in a temporary folder
    };

    /// Becomes the current device until it is destroyed. An empty `dataFolder` means the kind's own. Throws
    /// std::runtime_error when the folder can't be made or another copy of the game is using it.
    explicit Device(Kind kind = Kind::Simulated, std::filesystem::path dataFolder = {});
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device& Current();

    /// Moves a simulated clock and takes the queued input. The runtime calls it at the start of every frame.
    void BeginFrame(double realSeconds);

    /// The wall clock.
    DateTime Now();

    /// Where saves, preferences and downloads live. It exists, and this process alone uses it.
    const std::filesystem::path& DataFolder();

    NetworkReachability Reachability() const;

    /// Shows a web or store page in the system's browser. Any other kind of address is refused and logged.
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }

    DeviceInfo info;
    glm::ivec2 screenSize{540, 960};  // pixels
    int unsafeTop = 0;                // pixels that a notch hides
    int unsafeBottom = 0;
    float dpi = 96;

    // A real device overwrites these two whenever its clock is read.
    DateTime now{2027, 3, 1, 9};
    TimeSpan utcOffset;

    NetworkReachability simulatedReachability = NetworkReachability::NotReachable;
    /// Asked before every step that changes the disk. False makes the step fail, as a full disk would.
    std::function<bool()> allowDiskStep;

private:
    struct Fallback;
    Device(Kind kind, std::filesystem::path dataFolder, bool makeCurrent);
    void ReadSystemClock();

    Kind m_kind;
    std::filesystem::path m_dataFolder;
    bool m_folderIsTemporary = false;
    std::unique_ptr<FolderLock> m_lock;
    std::vector<std::string> m_openedUrls;
    Device* m_previous = nullptr;
};

}  // namespace engine
