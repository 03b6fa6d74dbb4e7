/*
 * Stores what characters wear. SkinManager loads the save record when it is constructed, and
 * PlayerSkins hands out the inventory inside that record, so equipping through it changes the data
 * to be saved. SkinInventory itself knows nothing of the save, which lets a bot have one of its
 * own.
 */
#pragma once

#include "engine/base/Event.h"
#include "framework/core/save/ModuleRecord.h"
#include "framework/services/skins/SkinItem.h"

namespace VeskLib {

/// What one character wears: a skin for each category.
class SkinInventory {
public:
    void EquipSkin(SkinCategory category, engine::Ref<SkinItem> item);
    engine::Ref<SkinItem> GetCurrentSkin(SkinCategory category) const;
    bool HasSkinEquipped(engine::Ref<SkinItem> item) const;

    // Raised on every equip, even when the same item was already worn.
    engine::Event<SkinCategory, engine::Ref<SkinItem>> OnSkinChanged;

private:
    // A category that was never equipped has no entry, which GetCurrentSkin reports as null.
    SerializableDictionary<SkinCategory, engine::Ref<SkinItem>> m_equippedSkins;

    DESCRIBE(SkinInventory, (), m_equippedSkins)
};

struct SkinSystemSaveData : ModuleRecord<SkinSystemSaveData> {
    SkinInventory PlayerSkins;

    DESCRIBE(SkinSystemSaveData, (), PlayerSkins)
};

class SkinSettings : public SettingsSingleton<SkinSettings> {
public:
    std::vector<engine::Ref<SkinItem>> DefaultSkins;

    DESCRIBE(SkinSettings, (), DefaultSkins)
};

class SkinManager : public engine::Tracked {
public:
    /// Start-up hook, after the item system's: gives the player the default skins.
    static void Create();

    // Shared, so that a SkinProvider can keep the record alive while it points to the inventory
    // inside.
    const std::shared_ptr<VeskLib::SkinSystemSaveData> SkinSystemSaveData =
        VeskLib::SkinSystemSaveData::LoadOrDefault();
};

inline namespace VeskLibShortcuts {

inline SkinInventory& PlayerSkins() {
    return Get<SkinManager>()->SkinSystemSaveData->PlayerSkins;
}

}  // namespace VeskLibShortcuts
}  // namespace VeskLib
