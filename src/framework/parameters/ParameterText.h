#pragma once

#include <optional>
#include <string_view>

#include "framework/parameters/ParameterValue.h"

namespace VeskLib {

/// Reads a value of the type that `like` has: `1.5` or `1,5`, `true`, `#ff8800`, the vector `1,2,3`, the array
/// `[5;60;360]`. A string is the text as it stands.
std::optional<ParameterValue> ParseValueLike(const ParameterValue& like, std::string_view text);

/// Both allow a sign and surrounding blanks. A float is finite, and has "." for its decimal point.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace VeskLib
