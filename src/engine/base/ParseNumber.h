#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/base/Strings.h"

namespace engine {

/// None unless the whole text, surrounding blanks aside, is a finite decimal number that fits. It may have a sign.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace engine
