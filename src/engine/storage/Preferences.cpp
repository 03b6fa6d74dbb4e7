/*
 * Keeps the preferences as a map in memory that mirrors one JSON file. The file is read when the
 * PreferencesFile behind g_file is constructed; after that the getters look only at the map, and
 * each setter changes the map and then rewrites the whole file. A flag remembers that the file on
 * disk holds something that could not be used, and the next write then puts a copy aside before
 * replacing it.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <limits>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

class PreferencesFile {
public:
    PreferencesFile() {
        try {
            const auto text = ReadFile(m_path);
            const Node root = text ? ParseJson(*text, std::string(kPreferencesFileName)) : Node();
            // The map is filled only after the whole text has parsed, so a syntax error leaves it
            // empty rather than half filled.
            for (const Node& entry : root.Entries()) entries[entry.Key()] = entry;
        } catch (const std::runtime_error& error) {
            Log::Error("Could not read the preferences, so the defaults hold: {}", error.what());
            // The map now lacks what the file holds, so a plain rewrite would wipe it out. The
            // flag makes Write keep the old bytes first.
            m_holdsUnreadable = true;
        }
    }

    const Node* Find(const std::string& key, Node::Kind kind) {
        const auto found = entries.find(key);
        if (found == entries.end()) return nullptr;
        if (found->second.GetKind() == kind) return &found->second;
        // Setting the flag here has the next write keep the file in which this value still stands.
        // As exchange returns the old flag, the warning is logged once, not at each lookup, until
        // a write succeeds.
        if (!std::exchange(m_holdsUnreadable, true)) Log::Warning("The preference \"{}\" is of the wrong type", key);
        return nullptr;
    }

    bool Set(const std::string& key, Node value) {
        entries[key] = std::move(value);
        return Write();
    }

    bool Write() {
        Node root(Node::Kind::Map);
        for (const auto& [key, value] : entries) root.Set(key, value);
        try {
            // The old file is read again only when flagged. If it can't be read or set aside, the
            // StorageError skips ReplaceFile, so the old file stays and the flag stays set for the
            // next try.
            if (const auto old = m_holdsUnreadable ? ReadFile(m_path) : std::nullopt) {
                Log::Warning("The unreadable preferences are kept as {}", SetAside("preferences", *old).string());
            }
            ReplaceFile(m_path, WriteJson(root, JsonLayout::Indented) + "\n");
            m_holdsUnreadable = false;
            return true;
        } catch (const StorageError& error) {
            Log::Error("Could not save the preferences: {}", error.what());
            return false;
        }
    }

    // Sorted by key, which is also the order of Keys and of the entries in the file.
    std::map<std::string, Node> entries;

private:
    std::filesystem::path m_path = Device::Current().DataFolder() / kPreferencesFileName;
    bool m_holdsUnreadable = false;
};

RunLocal<PreferencesFile> g_file;

}  // namespace

// Looks at the key alone: an entry of another type counts as present, though a getter answers with
// its fallback.
bool Preferences::Has(const std::string& key) {
    return g_file->entries.contains(key);
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : g_file->entries) keys.push_back(key);
    return keys;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Node* node = g_file->Find(key, Node::Kind::Number);
    if (!node) return fallback;
    const double number = node->AsDouble();
    // 3.0 is accepted as 3, while 2.5 and 3000000000 give the fallback. The range must be checked
    // before the cast, which is undefined for a double that an int can't hold.
    const bool isInt = number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
                       number <= std::numeric_limits<int>::max();
    return isInt ? static_cast<int>(number) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Node* node = g_file->Find(key, Node::Kind::Number);
    return node ? node->AsFloat() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Node* node = g_file->Find(key, Node::Kind::Text);
    return node ? node->AsText() : fallback;
}

bool Preferences::SetInt(const std::string& key, int value) {
    return g_file->Set(key, Node::Number(std::int64_t{value}));
}

bool Preferences::SetFloat(const std::string& key, float value) {
    return g_file->Set(key, Node::Number(value));
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
    return g_file->Set(key, Node::Text(value));
}

bool Preferences::Delete(const std::string& key) {
    // An absent key answers true without touching the disk.
    return g_file->entries.erase(key) == 0 || g_file->Write();
}

bool Preferences::DeleteAll() {
    g_file->entries.clear();
    return g_file->Write();
}

}  // namespace engine
