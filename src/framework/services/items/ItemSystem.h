#pragma once

#include "framework/core/save/ModuleRecord.h"
#include "framework/services/items/GInventory.h"

namespace VeskLib {

struct ItemSystemSaveData : ModuleRecord<ItemSystemSaveData> {
    GInventory Inventory;

    DESCRIBE(ItemSystemSaveData, (), Inventory)
};

/// Holds the wallet of the slot that was loaded at start; it doesn't follow a later change of slot.
class ItemSystem : public engine::Tracked {
public:
    static void RunOnStart() { Singleton<ItemSystem>::Create(); }

    const std::shared_ptr<ItemSystemSaveData> ItemSaveData = ItemSystemSaveData::LoadOrDefault();
};

inline namespace VeskLibShortcuts {

inline GInventory& Inventory() {
    return Get<ItemSystem>()->ItemSaveData->Inventory;
}

}  // namespace VeskLibShortcuts
}  // namespace VeskLib
