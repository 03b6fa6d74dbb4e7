/*
 * Holds the skin that BetterGUI passes to each area it opens, as a settings singleton.
 */
#pragma once

#include "engine/gui/Skin.h"
#include "framework/core/registry/SettingsSingleton.h"

namespace VeskLib {

struct BetterGUISettings : SettingsSingleton<BetterGUISettings> {
    engine::gui::Skin DebugSkin;

    DESCRIBE(BetterGUISettings, (), DebugSkin)
};

}  // namespace VeskLib
