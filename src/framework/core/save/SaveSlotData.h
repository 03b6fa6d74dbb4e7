#pragma once

#include <memory>
#include <string>

#include "engine/base/Describe.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace VeskLib {

/// The framework's part of a slot: one record for each module, under the record's class name. See `ModuleRecord`.
struct VeskLibSaveData {
    engine::OrderedMap<std::string, std::shared_ptr<engine::Polymorphic>> Preferences;

    DESCRIBE(VeskLibSaveData, (), Preferences)
};

/// Everything that one save slot holds.
struct SaveSlotData {
    /// A slot of fresh records.
    static std::unique_ptr<SaveSlotData> Create();
    /// A new instance of the registered class "GameSaveData"; none, with an error, when there is no such class.
    static std::shared_ptr<engine::Polymorphic> FetchSaveData();

    VeskLib::VeskLibSaveData VeskLibSaveData;
    std::shared_ptr<engine::Polymorphic> GameSaveData;

    DESCRIBE(SaveSlotData, (), VeskLibSaveData, GameSaveData)
};

inline namespace VeskLibCoreShortcuts {

/// The framework record of the current slot.
VeskLibSaveData& VeskLibData();

}  // namespace VeskLibCoreShortcuts
}  // namespace VeskLib
