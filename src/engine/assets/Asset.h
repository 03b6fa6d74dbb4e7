#pragma once

#include <string>

#include "engine/base/Describe.h"
#include "engine/base/Ref.h"

namespace engine {

/// Base of shared content that is loaded once a run, by path, and lives until the run ends.
class Asset : public Tracked {
public:
    /// "sounds/ui:click" for an entry of a file; empty for one written in place or made by code.
    const std::string& Path() const { return m_path; }
    /// The last word of the path.
    const std::string& Name() const { return m_name; }
    void SetPath(std::string path);

    /// After its fields are read. What it refers to is loaded too, unless that refers back to it.
    virtual void OnLoaded() {}

private:
    std::string m_path;
    std::string m_name;
};

}  // namespace engine
