#include "engine/platform/Folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/base/Build.h"

namespace engine {

namespace fs = std::filesystem;

fs::path UserDataFolder(std::string_view application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / application;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share" / application;
    throw std::runtime_error("There is nowhere to keep saves: neither XDG_DATA_HOME nor HOME is set.");
}

fs::path MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "stockade-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error(fmt::format("Can't make {}: {}", path, std::strerror(errno)));
    return path;
}

fs::path FindAssetsFolder() {
    // Other programs have "assets" too; ours is known by its scenes and shaders.
    const auto isOurs = [](const fs::path& folder) {
        std::error_code unreadable;
        return fs::is_directory(folder / "scenes", unreadable) && fs::is_directory(folder / "shaders", unreadable);
    };
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    for (fs::path folder = executable.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (isOurs(folder / "assets")) return folder / "assets";
    }
    const fs::path fallback = Build::SourceFolder() / "assets";
    if (fs::is_directory(fallback)) return fallback;
    throw std::runtime_error(fmt::format("The game's \"assets\" folder is neither beside {} nor at {}.",
                                         executable.string(), fallback.string()));
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Locking the folder itself needs no free space and leaves no file behind that could be damaged or deleted.
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) {
        throw std::runtime_error(fmt::format("The data folder {} can't be used: {}.", folder.string(),
                                             error ? error.message() : std::strerror(errno)));
    }
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_descriptor);
        throw std::runtime_error(fmt::format(
            "Another copy of the game is already using the data folder {}. Close it first.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(m_descriptor);
}

}  // namespace engine
