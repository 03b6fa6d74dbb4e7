#pragma once

#include <string_view>

#include "engine/base/Color.h"

namespace VeskLib {

struct ParameterValue;

/// A label and the editor that suits the value's type. True when the value was edited.
bool DrawValue(std::string_view label, ParameterValue& value);
/// A label and a swatch, which opens a picker below it. One picker is open at a time, known by its label.
bool DrawColor(std::string_view label, engine::Color& color);

}  // namespace VeskLib
