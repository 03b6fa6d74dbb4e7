#pragma once

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/base/StackTrace.h"
#include "framework/core/save/SaveSlotData.h"

namespace VeskLib {

/// Base of the record that a module keeps in the save slot: `struct LevelSaveData : ModuleRecord<LevelSaveData>`,
/// described and registered like any other class. Modules change it in place; it is written when the slot is saved.
/// A record that is kept stays valid when the slot is replaced, but belongs to the old slot.
template <class T>
class ModuleRecord : public engine::Polymorphic {
public:
    /// The current slot's record, added on first use. None when its key holds another type, which is left alone.
    static std::shared_ptr<T> Load() {
        std::shared_ptr<Polymorphic>& entry = VeskLibData().Preferences[Key()];
        if (!entry) entry = std::make_shared<T>();
        return std::dynamic_pointer_cast<T>(entry);
    }

    /// What modules call. Never none: where `Load` fails, it logs that once and answers a record that is not saved.
    static std::shared_ptr<T> LoadOrDefault() {
        if (std::shared_ptr<T> record = Load()) return record;
        if (!*s_unsaved) {
            engine::Log::Error("The saved record {} has another type; using defaults that will not be saved", Key());
            *s_unsaved = std::make_shared<T>();
        }
        return *s_unsaved;
    }

private:
    static const std::string& Key() {
        static const std::string key = engine::ShortTypeName(typeid(T));
        return key;
    }

    inline static engine::RunLocal<std::shared_ptr<T>> s_unsaved;
};

}  // namespace VeskLib
