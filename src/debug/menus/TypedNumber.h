#pragma once

#include <charconv>
#include <optional>

#include "engine/base/Strings.h"

namespace debug {

/// The whole number that was typed into a field, if that is all there is.
inline std::optional<int> TypedNumber(std::string_view typed) {
    const std::string text(engine::Trim(typed));
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && *end == '\0' ? std::optional(number) : std::nullopt;
}

}  // namespace debug
