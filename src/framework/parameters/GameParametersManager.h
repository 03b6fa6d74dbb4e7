#pragma once

#include <string>

namespace VeskLib {

class IGameParameter;
struct ParameterValue;

/// Finds parameters by name and keeps the overrides, which live in the save slot that was loaded at start-up.
class GameParametersManager {
public:
    /// Start-up hook: gives every parameter its stored override, or else its default. Overrides that equal the default
    /// or name no parameter are forgotten.
    static void LoadOverrides();

    /// None for an unknown name. Letter case counts.
    static IGameParameter* Find(const std::string& name);

    static void AddOverride(const std::string& name, const ParameterValue& value);
    static bool HasOverride(const std::string& name);
    static void RemoveOverride(const std::string& name);
    static int GetOverrideCount();
};

}  // namespace VeskLib
