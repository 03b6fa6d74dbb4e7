#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The application's folder under $XDG_DATA_HOME, or under ~/.local/share. Throws std::runtime_error without either.
std::filesystem::path UserDataFolder(std::string_view application);

/// A new, empty folder among the system's temporary files. The caller removes it.
std::filesystem::path MakeTemporaryFolder();

/// The "assets" folder beside the executable or in the nearest folder above it, else the source tree's; the
/// working directory plays no part. Throws std::runtime_error when there is none.
std::filesystem::path FindAssetsFolder();

/// Claims a folder for this process, making it if need be. The claim ends with the object or with the process.
class FolderLock {
public:
    /// Throws std::runtime_error when the folder can't be made or is claimed already.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor = -1;
};

}  // namespace engine
