#pragma once

#include <string>

/// Tests names against the list in ForbiddenWords.txt, ignoring white space and letter case.
/// Without that file nothing is forbidden.
namespace Relay::ForbiddenWords {

bool IsForbidden(const std::string& text);
inline std::string CheckedName(const std::string& name, const std::string& replacement) {
    return IsForbidden(name) ? replacement : name;
}

}  // namespace Relay::ForbiddenWords
