#pragma once

#include <charconv>
#include <optional>

#include "engine/base/Strings.h"

namespace Relay {

inline bool IsBlank(std::string_view text) {
    return engine::Trim(text).empty();
}

/// As the layer's log lines spell it.
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// None unless the whole text, blanks aside, is a number that fits.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
    text = engine::Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Relay
