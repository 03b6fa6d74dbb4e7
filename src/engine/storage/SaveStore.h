#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Reflect.h"
#include "engine/storage/Files.h"
#include "engine/storage/Shelf.h"

namespace engine {

struct SaveStoreOptions {
    SaveLocation location = SaveLocation::File;
    bool encrypted = false;
    std::string password{};
};

/// Values by key, each kept as JSON, that never loses one.
///
/// A write either replaces the value whole or leaves the old one, even if the process dies; one that fails is logged
/// and answers false. A stored value that can't be read is copied to the data folder's "unreadable" before anything
/// replaces it, and while that is impossible its key refuses writes. Any text but the empty one is a safe key.
class SaveStore {
public:
    explicit SaveStore(SaveStoreOptions options = {});

    /// Sorted. Throws StorageError when the store can't be listed.
    std::vector<std::string> Keys() const;
    bool Has(const std::string& key) const;

    template <class T>
    bool Save(const std::string& key, const T& value) {
        return Write(key, Codec<T>::Write(value));
    }

    /// Answers false, leaving `value` alone, when the key is absent; fields that the stored value lacks keep theirs.
    /// Throws StorageError when it is damaged, has another password or doesn't fit `T`; `value` may then be half read.
    template <class T>
    bool Load(const std::string& key, T& value) {
        return Read(key, [&value](const Node& node) { Codec<T>::Read(value, node, Reader{.lenient = true}); });
    }

    /// Deleting an absent key succeeds.
    bool Delete(const std::string& key);

private:
    bool Write(const std::string& key, const Node& value);
    bool Read(const std::string& key, const std::function<void(const Node&)>& use);
    Node Decode(const std::string& key, const std::string& stored) const;
    /// Runs `change` once whatever it would destroy is safe, and reports what goes wrong.
    bool Change(std::string_view verb, const std::string& key, const std::function<void()>& change);

    SaveStoreOptions m_options;
    std::unique_ptr<Shelf> m_shelf;
    std::set<std::string> m_unreadableKeys;
};

}  // namespace engine
