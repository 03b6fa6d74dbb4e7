#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/platform/Device.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kChunkSize = 1 << 16;
constexpr std::string_view kDraftSuffix = ".new";

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_value(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
    ~Descriptor() {
        if (IsOpen()) close(m_value);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_value >= 0; }
    int Get() const { return m_value; }

private:
    int m_value;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error) {
    throw StorageError(fmt::format("can't {} {}: {}", verb, path.string(), std::strerror(error)));
}

/// Runs one system call that changes the disk; `call` answers whether it succeeded.
template <class Call>
void DiskStep(std::string_view verb, const fs::path& path, Call call) {
    const auto& allow = Device::Current().allowDiskStep;
    if (allow && !allow()) Fail(verb, path, ENOSPC);
    if (!call()) Fail(verb, path, errno);
}

void WriteAndFlush(const fs::path& path, std::string_view bytes) {
    std::optional<Descriptor> file;
    DiskStep("create", path, [&] { return file.emplace(path, O_WRONLY | O_CREAT | O_TRUNC).IsOpen(); });
    while (!bytes.empty()) {
        DiskStep("write", path, [&] {
            const ssize_t written = write(file->Get(), bytes.data(), std::min(bytes.size(), kChunkSize));
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
            return written > 0 || errno == EINTR;
        });
    }
    DiskStep("flush", path, [&] { return fsync(file->Get()) == 0; });
}

/// Makes a rename outlast a power cut. The rename stands either way, so a failure here is not the write's.
void FlushFolder(const fs::path& folder) {
    const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    if (descriptor.IsOpen()) fsync(descriptor.Get());
}

/// Whether the game may have written a file of this name into that folder of its own: a slot in the saves, a value
/// set aside among the unreadable, or the draft of either. The game names them only by escaped keys.
bool IsWrittenByTheGame(std::string_view folder, std::string_view name) {
    if (name.ends_with(kDraftSuffix)) name.remove_suffix(kDraftSuffix.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view key = name.substr(0, dot), ending = name.substr(dot);
    if (EscapeFileName(UnescapeFileName(key)) != key) return false;
    if (folder == kSavesFolderName) return ending == kSaveFileExtension;
    return ending.size() > 1 && ending.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

/// Removes what the game wrote into one of its folders, then the folder if that left it empty.
void RemoveGameFolder(const fs::path& folder) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(folder, error).type();
    if (type == fs::file_type::not_found) return;
    if (type == fs::file_type::symlink) return RemoveFile(folder);  // a link goes, not what it points to
    if (type != fs::file_type::directory) return;  // the game makes only a folder here, so this is not its own
    const fs::directory_iterator entries(folder, error);
    if (error) throw StorageError(fmt::format("can't list {}: {}", folder.string(), error.message()));
    const std::string folderName = folder.filename().string();
    for (const fs::directory_entry& entry : entries) {
        const bool isFolder = entry.symlink_status(error).type() == fs::file_type::directory;
        if (!isFolder && IsWrittenByTheGame(folderName, entry.path().filename().string())) RemoveFile(entry.path());
    }
    DiskStep("remove", folder, [&] { return rmdir(folder.c_str()) == 0 || errno == ENOTEMPTY || errno == EEXIST; });
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path, errno);
    std::string bytes;
    std::array<char, kChunkSize> chunk;
    while (const ssize_t size = read(file.Get(), chunk.data(), chunk.size())) {
        if (size < 0 && errno != EINTR) Fail("read", path, errno);
        if (size > 0) bytes.append(chunk.data(), static_cast<std::size_t>(size));
    }
    return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code reportedByTheWrite;
    fs::create_directories(path.parent_path(), reportedByTheWrite);
    const fs::path draft = path.string() + std::string(kDraftSuffix);
    try {
        WriteAndFlush(draft, bytes);
        DiskStep("replace", path, [&] { return rename(draft.c_str(), path.c_str()) == 0; });
    } catch (const StorageError&) {
        unlink(draft.c_str());
        throw;
    }
    FlushFolder(path.parent_path());
}

void RemoveFile(const fs::path& path) {
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0 && errno == ENOENT) return;  // a link is there even when its target isn't
    DiskStep("remove", path, [&] { return unlink(path.c_str()) == 0; });
    FlushFolder(path.parent_path());
}

fs::path SetAside(std::string_view name, std::string_view bytes) {
    const fs::path folder = Device::Current().DataFolder() / kUnreadableFolderName;
    for (int number = 1;; ++number) {
        const fs::path path = folder / fmt::format("{}.{}", EscapeFileName(name), number);
        const auto kept = ReadFile(path);
        if (!kept) ReplaceFile(path, bytes);
        if (!kept || *kept == bytes) return path;
    }
}

void RemoveStoredData() {
    const fs::path& folder = Device::Current().DataFolder();
    RemoveFile(folder / kPreferencesFileName);
    RemoveFile(folder / (std::string(kPreferencesFileName) + std::string(kDraftSuffix)));
    RemoveGameFolder(folder / kSavesFolderName);
    RemoveGameFolder(folder / kUnreadableFolderName);
}

std::string EscapeFileName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        const bool isPlain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        name += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return name;
}

std::string UnescapeFileName(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char* digits = name.data() + i + 1;
        unsigned char byte = 0;
        const bool isEscape =
            name[i] == '%' && i + 2 < name.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        text += isEscape ? static_cast<char>(byte) : name[i];
        if (isEscape) i += 2;
    }
    return text;
}

}  // namespace engine
