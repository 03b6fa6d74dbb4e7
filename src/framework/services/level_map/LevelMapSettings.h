#pragma once

#include "engine/base/Color.h"
#include "framework/core/collections/SerializableDictionary.h"
#include "framework/core/registry/SettingsSingleton.h"

namespace engine {
class Sprite;
}

namespace VeskLib {

class LevelMapSlot;

/// How the levels of one tag look on the map and on the start button.
struct LevelMapTagSettings {
    engine::Ref<LevelMapSlot> TodoSlotTemplate;
    engine::Ref<LevelMapSlot> CurrentSlotTemplate;
    engine::Ref<LevelMapSlot> DoneSlotTemplate;
    engine::Color StartButtonColor = engine::kWhite;
    engine::Ref<engine::Sprite> StartButtonIcon;

    DESCRIBE(LevelMapTagSettings, (), TodoSlotTemplate, CurrentSlotTemplate, DoneSlotTemplate, StartButtonColor,
             StartButtonIcon)
};

class LevelMapSettings : public SettingsSingleton<LevelMapSettings> {
public:
    int LevelCount = 4;  ///< Slots on a page.
    bool HideLevelText = false;
    SerializableDictionary<std::string, LevelMapTagSettings> TagDictionnary;

    DESCRIBE(LevelMapSettings, (), LevelCount, HideLevelText, TagDictionnary)
};

}  // namespace VeskLib
