#pragma once

#include <functional>
#include <string_view>

#include "framework/core/registry/SettingsSingleton.h"
#include "framework/parameters/GameParameter.h"

namespace engine {
struct Reader;
}

namespace VeskLib {

/// Every tunable value of the game, one field for each line of GameParameterTable.inc.
class GameParameterList : public SettingsSingleton<GameParameterList> {
public:
    struct Entry {
        std::string category;
        std::string name;
        IGameParameter* parameter;
    };

    GameParameterList();
    ~GameParameterList() override;

    /// Every parameter, in the order of the table.
    const std::vector<Entry>& Entries() const { return m_entries; }

    void Read(const engine::Node& node, const engine::Reader& reader);

#define CATEGORY(heading)
#define PARAMETER(kind, name, ...) kind##Parameter name;
#include "framework/parameters/GameParameterTable.inc"
#undef CATEGORY
#undef PARAMETER

private:
    std::vector<Entry> m_entries;
};

/// The run's catalogue. Throws when its settings asset is not loaded.
GameParameterList& GameParameters();

}  // namespace VeskLib
