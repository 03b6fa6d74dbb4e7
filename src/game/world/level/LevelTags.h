#pragma once

#include "engine/base/Ref.h"

namespace VeskLib {
class BaseLevel;
struct LevelMapTagSettings;
}  // namespace VeskLib

namespace game {

/// Whether the level's tag is "bonus", in any case. False for no level.
bool HasBonusTag(engine::Ref<VeskLib::BaseLevel> level);

/// How the level's tag looks on the map and on the start button. None for an ordinary level, and for a bonus level
/// while those are switched off.
const VeskLib::LevelMapTagSettings* FindTagLook(engine::Ref<VeskLib::BaseLevel> level);

}  // namespace game
