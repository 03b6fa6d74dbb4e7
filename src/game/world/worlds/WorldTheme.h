/*
 * Pure data with no behaviour: seven colours on top of the base theme. Each is listed again in
 * `DESCRIBE`, so a new colour needs both entries.
 */
#pragma once

#include "engine/base/Color.h"
#include "framework/ui/themes/BaseTheme.h"

namespace game {

/// The colours of one world.
class WorldTheme : public VeskLib::BaseTheme {
public:
    engine::Color InsideGroundColor, OutsideGroundColor;
    engine::Color WallColor, FenceColor, InteractableColor, DecorationColor;
    engine::Color FogColor;

    DESCRIBE(WorldTheme, (VeskLib::BaseTheme), InsideGroundColor, OutsideGroundColor, WallColor, FenceColor,
             InteractableColor, DecorationColor, FogColor)
};

}  // namespace game
