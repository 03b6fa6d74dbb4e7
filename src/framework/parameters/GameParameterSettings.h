#pragma once

#include <string>

#include "framework/core/registry/SettingsSingleton.h"

namespace VeskLib {

struct GameParameterSettings : SettingsSingleton<GameParameterSettings> {
    /// Names the designers' balance sheet. The game doesn't read it.
    std::string SheetId;

    DESCRIBE(GameParameterSettings, (), SheetId)
};

}  // namespace VeskLib
