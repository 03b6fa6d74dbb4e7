#pragma once

#include <span>
#include <string>

namespace VeskLib {
struct ParameterValue;
}

namespace playtest {

class Guide;

/// Leads to a few views. It begins in a cleared lobby in the middle of the game, and may end anywhere.
using Stop = void (*)(Guide&);

std::span<const Stop> Stops();

/// Sets a game parameter and saves it, so that it holds after a restart.
void Override(const std::string& name, const VeskLib::ParameterValue& value);

}  // namespace playtest
