#pragma once

#include <string_view>

/// Numeric text fields. Each keeps the text being typed, takes the number whenever the text is one, and answers
/// whether the value changed. `name` is not shown.
namespace VeskLib::GameParameterLayoutHelper {

bool FloatField(std::string_view name, float& value);
/// Drops everything but digits, blanks and "-" as it is typed.
bool IntField(std::string_view name, int& value);

/// The number in the text, thousands separators allowed; failing that, the number that its leading digits make.
float ForceParse(std::string_view text);

}  // namespace VeskLib::GameParameterLayoutHelper
