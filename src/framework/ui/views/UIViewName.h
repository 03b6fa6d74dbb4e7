#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/assets/Node.h"

namespace engine {
struct Reader;
}

namespace VeskLib {

/// The name of a view, as settings and components hold it. Content writes it as plain text.
struct UIViewName {
    operator const std::string&() const { return Name; }
    bool operator==(const UIViewName&) const = default;

    void Read(const engine::Node& node, const engine::Reader&) { Name = node.IsNull() ? "" : node.AsText(); }
    engine::Node Write() const { return engine::Node::Text(Name); }

    std::string Name;
};

}  // namespace VeskLib

template <>
struct fmt::formatter<VeskLib::UIViewName> : fmt::formatter<std::string_view> {
    auto format(const VeskLib::UIViewName& view, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(view.Name, context);
    }
};
