#pragma once

#include "engine/base/Strings.h"

namespace Relay {

inline bool IsBlank(std::string_view text) {
    return engine::Trim(text).empty();
}

/// As the layer's log lines spell it.
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Relay
