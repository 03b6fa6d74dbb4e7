/*
 * Reads a level's tag, to tell bonus levels apart and to look up the tag's appearance in the level
 * map settings.
 */
#include "game/world/level/LevelTags.h"

#include "engine/base/Strings.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/services/level_map/LevelMapSettings.h"
#include "framework/services/levels/BaseLevel.h"

namespace game {

bool HasBonusTag(engine::Ref<VeskLib::BaseLevel> level) {
    return level && engine::ToLower(level->LevelTag()) == "bonus";
}

const VeskLib::LevelMapTagSettings* FindTagLook(engine::Ref<VeskLib::BaseLevel> level) {
    // With bonus levels switched off, one that carries the tag must look ordinary, just as
    // LevelLogic then runs it as a regular level.
    if (!level || (HasBonusTag(level) && !VeskLib::GameParameters().EnableBonusLevel)) return nullptr;
    return VeskLib::Get<VeskLib::LevelMapSettings>()->TagDictionnary.Find(level->LevelTag());
}

}  // namespace game
