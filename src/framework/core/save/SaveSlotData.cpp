/*
 * Builds fresh slots, creating the game's own record through the type registry so that the
 * framework needs no compile-time knowledge of that class.
 */
#include "framework/core/save/SaveSlotData.h"

#include "engine/assets/TypeInfo.h"
#include "engine/base/Log.h"

namespace VeskLib {

std::unique_ptr<SaveSlotData> SaveSlotData::Create() {
    auto slot = std::make_unique<SaveSlotData>();
    slot->GameSaveData = FetchSaveData();
    return slot;
}

std::shared_ptr<engine::Polymorphic> SaveSlotData::FetchSaveData() {
    const engine::TypeInfo* type = engine::TypeRegistry::Current().Find("GameSaveData");
    if (!type || !type->create) {
        engine::Log::Error("The game's save record type GameSaveData was not found among the game's types");
        return nullptr;
    }
    std::shared_ptr<engine::Polymorphic> record;
    // A constructor that throws leaves the record null, and Create still returns a slot.
    engine::Guarded([&] { record = type->create(); });
    return record;
}

}  // namespace VeskLib
