/*
 * Holds the theme's place in the save: the registered theme last chosen and how far the rotation
 * has come.
 */
#pragma once

#include "engine/base/Describe.h"
#include "framework/core/save/ModuleRecord.h"

namespace VeskLib {

class ThemeSaveData : public ModuleRecord<ThemeSaveData> {
public:
    int CurrentThemeIndex = -1;  // among the registered themes
    int TickSinceLastRotation = 0;
    // Starts at -1 so that the first rotation lands on 0.
    int RotationIndex = -1;

    DESCRIBE(ThemeSaveData, (), CurrentThemeIndex, TickSinceLastRotation, RotationIndex)
};

}  // namespace VeskLib
