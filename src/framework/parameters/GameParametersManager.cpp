/*
 * Looks up parameters in the catalogue and keeps a map of overrides inside a save record.
 * LoadOverrides brings the two together: it resets the parameters, applies what is stored and then
 * prunes the map. The other methods are thin access to that map, which loads its record on first
 * use.
 */
#include "framework/parameters/GameParametersManager.h"

#include "engine/base/RunLocal.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/parameters/GameParameterSaveData.h"

namespace VeskLib {
namespace {

struct Store {
    std::shared_ptr<GameParameterSaveData> record = GameParameterSaveData::LoadOrDefault();
};

std::map<std::string, ParameterValue>& Overrides() {
    static engine::RunLocal<Store> store;
    return store->record->GameParametersOverrides;
}

}  // namespace

void GameParametersManager::LoadOverrides() {
    const auto& entries = GameParameters().Entries();
    // Runs over the whole catalogue first, so no override is set while other parameters still wait
    // for their default.
    for (const auto& entry : entries) entry.parameter->ResetToDefault(entry.name, false);
    for (const auto& entry : entries) {
        if (!HasOverride(entry.name)) continue;
        // A copy, since the map's own element could change or vanish during SetValue and is
        // compared afterwards.
        const ParameterValue stored = Overrides().at(entry.name);
        entry.parameter->SetValue(entry.name, stored, false);
        // Erasing is harmless to the loop, which walks the catalogue and not the map. With a
        // default of 1.5, a stored 1.5 goes.
        if (stored == entry.parameter->GetDefaultValue()) RemoveOverride(entry.name);
    }
    std::erase_if(Overrides(), [](const auto& stored) { return !Find(stored.first); });
}

IGameParameter* GameParametersManager::Find(const std::string& name) {
    const auto& entries = GameParameters().Entries();
    const auto entry = std::ranges::find(entries, name, &GameParameterList::Entry::name);
    return entry == entries.end() ? nullptr : entry->parameter;
}

void GameParametersManager::AddOverride(const std::string& name, const ParameterValue& value) {
    Overrides().insert_or_assign(name, value);
}

bool GameParametersManager::HasOverride(const std::string& name) {
    return Overrides().contains(name);
}

void GameParametersManager::RemoveOverride(const std::string& name) {
    Overrides().erase(name);
}

int GameParametersManager::GetOverrideCount() {
    return static_cast<int>(Overrides().size());
}

}  // namespace VeskLib
