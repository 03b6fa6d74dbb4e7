#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"

namespace VeskLib {

struct ToolboxCategory {
    std::string GUID;
    std::string Name;
    std::vector<engine::Ref<engine::Object>> Templates;

    DESCRIBE(ToolboxCategory, (), GUID, Name, Templates)
};

/// Templates sorted into categories, for editing tools; the game doesn't read it.
class TemplateToolboxData : public engine::Asset {
public:
    std::vector<ToolboxCategory> m_categories;

    DESCRIBE(TemplateToolboxData, (), m_categories)
};

}  // namespace VeskLib
