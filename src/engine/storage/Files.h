#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The names of all that the game keeps in its data folder: its preferences, its save slots and what it set aside.
/// Nothing else there is the game's, for the folder may be any that the player names.
inline constexpr std::string_view kPreferencesFileName = "preferences.json";
inline constexpr std::string_view kSavesFolderName = "saves";
inline constexpr std::string_view kUnreadableFolderName = "unreadable";
/// A save slot in the saves folder is its escaped key with this ending.
inline constexpr std::string_view kSaveFileExtension = ".save";

/// Stored data could not be read or written. The message says which and why.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of a file, or nothing when there is no such file. Throws StorageError when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a neighbouring file, flushes it and renames it over `path`, making the folder if need be. Whenever this
/// fails (StorageError) or the process dies, `path` holds either all of its old bytes or all of the new.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes a file or a link, not what it points to, if it is there. Throws StorageError when it stays.
void RemoveFile(const std::filesystem::path& path);

/// Keeps bytes that made no sense in the data folder's "unreadable" folder, under a name that begins with `name`,
/// and returns the file. The same bytes are kept once. Throws StorageError when they can't be kept.
std::filesystem::path SetAside(std::string_view name, std::string_view bytes);

/// Removes from the data folder all that the game keeps there, with any draft that a write left, and nothing else: the
/// preferences, the slot files and the files set aside, and each of the game's folders once nothing else is left in it.
/// A link is removed, never followed. Throws StorageError when something of the game's stays.
void RemoveStoredData();

/// Turns any text into the name of a file that can't leave its folder, and back.
std::string EscapeFileName(std::string_view text);
std::string UnescapeFileName(std::string_view name);

}  // namespace engine
