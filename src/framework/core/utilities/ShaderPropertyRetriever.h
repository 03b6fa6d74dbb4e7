#pragma once

#include <string>
#include <vector>

#include "engine/render/Shader.h"

namespace VeskLib::ShaderPropertyRetriever {

/// Two parallel lists.
struct ShaderPropertiesNameId {
    std::vector<std::string> Names;
    std::vector<engine::PropertyId> Ids;
};

/// The shader's properties of that type, in the shader's order.
inline ShaderPropertiesNameId GetCompatibleProperties(const engine::Shader& shader, engine::Shader::PropertyType type) {
    ShaderPropertiesNameId found;
    for (const engine::Shader::Property& property : shader.Properties()) {
        if (property.type != type) continue;
        found.Names.emplace_back(property.id.Name());
        found.Ids.push_back(property.id);
    }
    return found;
}

}  // namespace VeskLib::ShaderPropertyRetriever
