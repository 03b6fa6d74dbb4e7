#pragma once

#include "framework/core/collections/SerializableDictionary.h"
#include "framework/core/registry/SettingsSingleton.h"
#include "game/world/worlds/WorldDefinition.h"

namespace game {

using WorldDefinitionDictionary = VeskLib::SerializableDictionary<int, engine::Ref<WorldDefinition>>;

class WorldList : public VeskLib::SettingsSingleton<WorldList> {
public:
    /// By the index of each world's first level, ascending from 0.
    WorldDefinitionDictionary WorldDefinitions;

    DESCRIBE(WorldList, (), WorldDefinitions)
};

}  // namespace game
