#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// The names of the calling functions, innermost first.
std::vector<std::string> CaptureStack();
/// A class's name as written in the source, without its namespaces and enclosing classes.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
