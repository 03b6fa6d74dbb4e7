/*
 * Builds the catalogue from the parameter table and then lays the settings asset over it. The
 * table is included here with macros that fill in each field's fallback and list it, while the
 * class includes it to declare the fields, so both follow the same lines. The entries point into
 * the object's own fields and are valid only as long as it lives. Read then replaces defaults and
 * descriptions by name.
 */
#include "framework/parameters/GameParameterList.h"

#include "engine/assets/Node.h"

namespace VeskLib {
namespace {

/// Takes its arguments by value and stays out of line: the table's hundreds of calls compile many times faster so.
template <class T, class... Item>
[[gnu::noinline]] void SetFallback(GameParameter<T>& parameter, Item... items) {
    // Without items the parameter keeps the default it has. The cast to float is needed because
    // braces refuse to narrow a double or an int argument.
    if constexpr (sizeof...(items) > 0)
        parameter.DefaultValue = T{static_cast<std::conditional_t<std::is_same_v<T, float>, float, Item>>(items)...};
}

[[gnu::noinline]] void List(std::vector<GameParameterList::Entry>& entries, const char* category, const char* name,
                            IGameParameter& parameter) {
    entries.push_back({category, name, &parameter});
}

}  // namespace

GameParameterList::GameParameterList() {
    const char* category = "No category";
// Expands to an assignment, so a heading holds for the parameters below it until the next one.
#define CATEGORY(heading) category = heading;
#define PARAMETER(kind, name, ...)                \
    SetFallback(name __VA_OPT__(, ) __VA_ARGS__); \
    List(m_entries, category, #name, name);
#include "framework/parameters/GameParameterTable.inc"
#undef CATEGORY
#undef PARAMETER
}

GameParameterList::~GameParameterList() = default;

void GameParameterList::Read(const engine::Node& node, const engine::Reader&) {
    // Parameters that the asset doesn't mention keep the fallback from the table.
    for (const engine::Node& line : node.Entries()) {
        if (line.Key() == "type" || line.Key() == "base") continue;
        const auto entry = std::ranges::find(m_entries, line.Key(), &Entry::name);
        if (entry == m_entries.end()) line.Fail("there is no such parameter");
        line.AllowOnly({"DefaultValue", "Description"});
        if (const engine::Node* value = line.Find("DefaultValue")) entry->parameter->ReadDefault(*value);
        if (const engine::Node* text = line.Find("Description")) entry->parameter->SetDescription(text->AsText());
    }
}

GameParameterList& GameParameters() {
    return *Get<GameParameterList>();
}

}  // namespace VeskLib
