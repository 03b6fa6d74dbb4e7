/*
 * Keeps track of the current device and answers for its clock, data folder, network and browser
 * according to its kind. A real device asks the system each time; a simulated one answers from
 * fields that frames and tests change. Devices form a chain through m_previous, and Current falls
 * back to a device belonging to the run when the chain is empty.
 */
#include "engine/platform/Device.h"

#include <utility>

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

constexpr std::string_view kDataFolderName = "stockade";
constexpr std::array<std::string_view, 3> kPageSchemes{"https://", "http://", "market://"};

Device* g_current = nullptr;  // not a RunLocal: a device outlives its runs

}  // namespace

struct Device::Fallback {
    // Not made current, so g_current stays null and each run keeps getting its own fallback.
    Device device{Kind::Simulated, {}, false};
};

Device::Device(Kind kind, std::filesystem::path dataFolder) : Device(kind, std::move(dataFolder), true) {}

Device::Device(Kind kind, std::filesystem::path dataFolder, bool makeCurrent)
    : m_kind(kind), m_dataFolder(std::move(dataFolder)) {
    if (kind == Kind::Real) {
        info = DeviceInfo::OfThisMachine();
        ReadSystemClock();
        if (m_dataFolder.empty()) m_dataFolder = UserDataFolder(kDataFolderName);
    }
    if (!m_dataFolder.empty()) {
        // Made absolute so that a later change of working directory can't move the data.
        m_dataFolder = std::filesystem::absolute(m_dataFolder);
        m_lock = std::make_unique<FolderLock>(m_dataFolder);
    }
    if (makeCurrent) m_previous = std::exchange(g_current, this);
}

Device::~Device() {
    // Devices have to be destroyed in the reverse order of their making for the previous one to
    // become current again.
    if (g_current == this) g_current = m_previous;
    std::error_code ignored;
    if (m_folderIsTemporary) std::filesystem::remove_all(m_dataFolder, ignored);
}

Device& Device::Current() {
    static RunLocal<Fallback> fallback;
    return g_current ? *g_current : fallback->device;
}

void Device::BeginFrame(double realSeconds) {
    now += TimeSpan::FromSeconds(realSeconds);
    Input::BeginFrame();
}

DateTime Device::Now() {
    // A real clock is read afresh here, which discards whatever BeginFrame added to it.
    if (m_kind == Kind::Real) ReadSystemClock();
    return now;
}

void Device::ReadSystemClock() {
    timespec universal{};
    clock_gettime(CLOCK_REALTIME, &universal);
    tm local{};
    localtime_r(&universal.tv_sec, &local);
    utcOffset = TimeSpan::FromMicroseconds(local.tm_gmtoff * TimeSpan::kSecond);
    // With a zone two hours ahead of UTC, second 0 gives 1970-01-01 02:00. Nanoseconds are cut to
    // whole microseconds, so 1999 counts as 1.
    now = DateTime(1970, 1, 1) + utcOffset +
          TimeSpan::FromMicroseconds(universal.tv_sec * TimeSpan::kSecond + universal.tv_nsec / 1000);
}

// A simulated device without a folder gets one at the first call, so runs that never touch the
// disk leave nothing to remove.
const std::filesystem::path& Device::DataFolder() {
    if (m_dataFolder.empty()) {
        m_dataFolder = MakeTemporaryFolder();
        m_folderIsTemporary = true;
    }
    return m_dataFolder;
}

NetworkReachability Device::Reachability() const {
    return m_kind == Kind::Real ? ReachabilityOfThisMachine() : simulatedReachability;
}

bool Device::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(kPageSchemes, [&url](std::string_view scheme) { return url.starts_with(scheme); })) {
        Log::Warning("Not opening \"{}\": it is not the address of a web or store page", url);
        return false;
    }
    if (m_kind == Kind::Real && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
        return false;
    }
    Log::Info("Opened {}", url);
    // A simulated device gets here without opening anything, so tests can look up what would have
    // been shown.
    m_openedUrls.push_back(url);
    return true;
}

}  // namespace engine
