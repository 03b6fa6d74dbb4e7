/*
 * Turns nodes into stored texts and back, over whichever shelf the options choose. A write goes
 * through JSON and, if asked for, encryption; a read takes the same steps backwards. Both Write
 * and Delete pass through Change, which first checks that the present value can be read and sets
 * it aside if not. Reads that fail leave their key in a set that Change consults.
 */
#include "engine/storage/SaveStore.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Json.h"

namespace engine {

// The shelf is chosen from m_options, not from the parameter, which has been moved from by then.
// This relies on m_options being declared before m_shelf.
SaveStore::SaveStore(SaveStoreOptions options)
    : m_options(std::move(options)), m_shelf(Shelf::At(m_options.location)) {}

std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys = m_shelf->Keys();
    std::ranges::sort(keys);
    return keys;
}

bool SaveStore::Has(const std::string& key) const {
    try {
        return m_shelf->Get(key).has_value();
    } catch (const StorageError&) {
        return true;  // something is there, and Load will say what is wrong with it
    }
}

bool SaveStore::Delete(const std::string& key) {
    return Change("delete", key, [&] { m_shelf->Remove(key); });
}

bool SaveStore::Write(const std::string& key, const Node& value) {
    return Change("save", key, [&] {
        const std::string json = WriteJson(value);
        m_shelf->Put(key, m_options.encrypted ? Encrypt(json, m_options.password) : json);
    });
}

bool SaveStore::Read(const std::string& key, const std::function<void(const Node&)>& use) {
    try {
        const auto stored = m_shelf->Get(key);
        // `use` runs inside the try, so a value that parses but doesn't fit the caller's type is
        // also marked unreadable.
        if (stored) use(Decode(key, *stored));
        return stored.has_value();
    } catch (const std::exception& error) {
        // The value stays where it is: were it moved away now, the next start would take its absence for a new game.
        m_unreadableKeys.insert(key);
        throw StorageError(fmt::format("Could not read the saved value \"{}\": {}", key, error.what()));
    }
}

Node SaveStore::Decode(const std::string& key, const std::string& stored) const {
    if (!m_options.encrypted) return ParseJson(stored, key);
    const auto json = Decrypt(stored, m_options.password);
    if (!json) throw ContentError("it is damaged, or was encrypted with another key");
    return ParseJson(*json, key);
}

bool SaveStore::Change(std::string_view verb, const std::string& key, const std::function<void()>& change) {
    const auto isReadable = [&](const std::string& stored) {
        try {
            Decode(key, stored);
            // Decode proves only that the text is JSON. That it didn't fit its type is known just
            // from an earlier Read that failed, hence the set.
            return !m_unreadableKeys.contains(key);
        } catch (const ContentError&) {
            return false;
        }
    };
    try {
        if (const auto stored = m_shelf->Get(key); stored && !isReadable(*stored)) {
            Log::Warning("The unreadable value \"{}\" is kept as {}", key, SetAside(key, *stored).string());
        }
        // Reached only when the old value is readable, absent or already copied: a StorageError
        // from Get or SetAside jumps past it and leaves the shelf untouched.
        change();
        // Cleared only after the change went through, so a failed one still has the old value set
        // aside next time.
        m_unreadableKeys.erase(key);
        return true;
    } catch (const StorageError& error) {
        Log::Error("Could not {} \"{}\": {}", verb, key, error.what());
        return false;
    }
}

}  // namespace engine
