#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Describe.h"

namespace engine {

/// File: one file a key in the data folder's "saves". Memory: gone with the store.
BOOST_DEFINE_ENUM_CLASS(SaveLocation, File, Preferences, Memory)

/// Where a SaveStore keeps its texts. Every failure is a StorageError, and leaves the disk as it was.
class Shelf {
public:
    static std::unique_ptr<Shelf> At(SaveLocation location);
    virtual ~Shelf() = default;

    virtual std::vector<std::string> Keys() const = 0;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Put(const std::string& key, const std::string& text) = 0;
    virtual void Remove(const std::string& key) = 0;
};

}  // namespace engine
