/*
 * Implements the three places where saved texts can live: a file for each key, entries among the
 * preferences, or a map in memory. Shelf::At picks one, and its caller then works through the
 * Shelf interface alone. Each shelf maps a key to its own kind of name and back, so Keys must undo
 * exactly what Get, Put and Remove do to a key. Failures of the file and preferences shelves
 * surface as StorageError.
 */
#include "engine/storage/Shelf.h"

#include <map>

#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileShelf final : public Shelf {
public:
    std::vector<std::string> Keys() const override {
        std::error_code error;
        const fs::directory_iterator files(m_folder, error);
        // A missing folder just means that nothing has been saved yet; the iterator is then at its
        // end and the list stays empty. Any other error must throw, or the saves would seem to be
        // gone.
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StorageError("can't list " + m_folder.string() + ": " + error.message());
        }
        std::vector<std::string> keys;
        for (const fs::path& file : files) {
            // Files with another ending are not slots and are skipped. Taking the stem drops only
            // the last ending, the one that PathOf added, before the name is unescaped.
            if (file.extension() == kSaveFileExtension) keys.push_back(UnescapeFileName(file.stem().string()));
        }
        return keys;
    }
    std::optional<std::string> Get(const std::string& key) const override { return ReadFile(PathOf(key)); }
    void Put(const std::string& key, const std::string& text) override { ReplaceFile(PathOf(key), text); }
    void Remove(const std::string& key) override { RemoveFile(PathOf(key)); }

private:
    // Escaping keeps a key with separators in it from naming a file outside the folder.
    fs::path PathOf(const std::string& key) const {
        return m_folder / (EscapeFileName(key) + std::string(kSaveFileExtension));
    }

    // Looked up once, when the shelf is made; a data folder that changes later doesn't move it.
    fs::path m_folder = Device::Current().DataFolder() / kSavesFolderName;
};

class PreferencesShelf final : public Shelf {
public:
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const std::string& key : Preferences::Keys()) {
            // The shelf shares the file with ordinary preferences, so only prefixed entries are
            // its own: "saves/slot" is listed as "slot", and "volume" is passed over.
            if (key.starts_with(kPrefix)) keys.push_back(key.substr(kPrefix.size()));
        }
        return keys;
    }
    std::optional<std::string> Get(const std::string& key) const override {
        // GetString answers an absent key with its fallback text, which could not be told from a
        // stored one, so presence is asked first.
        if (!Preferences::Has(EntryOf(key))) return std::nullopt;
        return Preferences::GetString(EntryOf(key));
    }
    void Put(const std::string& key, const std::string& text) override {
        Expect(Preferences::SetString(EntryOf(key), text));
    }
    void Remove(const std::string& key) override { Expect(Preferences::Delete(EntryOf(key))); }

private:
    static constexpr std::string_view kPrefix = "saves/";

    static std::string EntryOf(const std::string& key) { return std::string(kPrefix) + key; }
    // Preferences reports a failed write by answering false, while callers of a Shelf expect a
    // StorageError.
    static void Expect(bool written) {
        if (!written) throw StorageError("the preferences could not be written");
    }
};

class MemoryShelf final : public Shelf {
public:
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, text] : m_texts) keys.push_back(key);
        return keys;
    }
    std::optional<std::string> Get(const std::string& key) const override {
        const auto found = m_texts.find(key);
        return found == m_texts.end() ? std::nullopt : std::optional(found->second);
    }
    void Put(const std::string& key, const std::string& text) override { m_texts[key] = text; }
    void Remove(const std::string& key) override { m_texts.erase(key); }

private:
    // Owned by the shelf, so the texts go when it is destroyed.
    std::map<std::string, std::string> m_texts;
};

}  // namespace

std::unique_ptr<Shelf> Shelf::At(SaveLocation location) {
    if (location == SaveLocation::Preferences) return std::make_unique<PreferencesShelf>();
    if (location == SaveLocation::Memory) return std::make_unique<MemoryShelf>();
    // File is the case left over, so a new location needs its own line above or it would end up
    // here.
    return std::make_unique<FileShelf>();
}

}  // namespace engine
