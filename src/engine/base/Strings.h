#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Blanks and letter case are ASCII's, whatever the locale. Views point into the argument.
namespace engine {

std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace engine
