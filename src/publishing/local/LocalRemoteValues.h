#pragma once

#include <map>
#include <string>

namespace Relay {

inline constexpr const char* kRemoteValuesFile = "remote_values.json";

/// What stands in for the publisher's servers: the switches, parameters and remote configuration in one optional JSON
/// object in the data folder, read once a run. A file that can't be read is logged and counts as empty.
std::map<std::string, std::string>& LocalRemoteValues();

}  // namespace Relay
