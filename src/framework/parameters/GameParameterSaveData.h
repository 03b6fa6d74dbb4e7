#pragma once

#include <map>

#include "framework/core/save/ModuleRecord.h"
#include "framework/parameters/ParameterValue.h"

namespace VeskLib {

/// The values that a tester set in place of the shipped ones, by parameter name.
struct GameParameterSaveData : ModuleRecord<GameParameterSaveData> {
    std::map<std::string, ParameterValue> GameParametersOverrides;

    DESCRIBE(GameParameterSaveData, (), GameParametersOverrides)
};

}  // namespace VeskLib
