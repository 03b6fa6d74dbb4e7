#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "framework/core/events/OrderedAction.h"
#include "framework/core/save/SaveSlotData.h"

namespace engine {
class SaveStore;
}

namespace VeskLib {

/// Keeps the current save slot in memory, where code changes its records in place, and writes it on request.
/// A slot that can't be read falls back to its backup, which is the slot as it last loaded.
class SaveManager {
public:
    /// Priorities for `OnSettle`. Finishing a claim may begin a payout, so claims come first.
    static constexpr int kSettleClaims = 100;
    static constexpr int kSettlePayouts = 0;

    /// On first use in a run it reads the `SaveSettings` and loads the current slot.
    static SaveManager& Instance();

    SaveManager();
    ~SaveManager();

    /// A slot that has been replaced stays in memory until the run ends, so references into it never dangle.
    SaveSlotData& Slot() { return *m_slots.back(); }
    /// A write that fails is logged, leaves the stored slot as it was and answers false.
    bool SaveGame();
    /// For when the game may not come back: raises `OnSettle`, then saves.
    bool SettleAndSave();

    /// The slot that the next start will load.
    std::string GetCurrentSlot() const;
    /// The slot in memory.
    const std::string& GetActiveSlot() const { return m_currentSaveSlotName; }
    std::vector<std::string> GetAllSaveSlots() const;
    /// Drops unsaved changes.
    void LoadSaveSlot(const std::string& name);
    void ChangeSlot(const std::string& name) { LoadSaveSlot(name); }
    void AddAndLoadSlot(const std::string& name) { LoadSaveSlot(name); }
    /// Stores fresh records under that name, over any that are there.
    void AddSlot(const std::string& name);
    /// Throws for the slot that `GetCurrentSlot` names.
    void RemoveSlot(const std::string& name);
    /// Deletes every slot and loads the default one.
    void RemoveAllData();
    void SetSlotToLoadOnNextBoot(const std::string& name);
    /// Replaces the slot by fresh records and writes it.
    void ResetData();

    engine::Event<> OnSaveLoaded;
    /// Just before the slot is saved on focus loss, pause or quit. Whoever is paying something out over time pays the
    /// rest now. Subscribe once, for the owner's life: the list must not change while it is raised.
    OrderedAction<> OnSettle;

private:
    std::unique_ptr<SaveSlotData> Read(const std::string& key) const;
    std::unique_ptr<SaveSlotData> ReadSlotOrBackup(const std::string& name) const;
    void DeleteSlot(const std::string& name);

    std::unique_ptr<engine::SaveStore> m_store;
    std::string m_currentSaveSlotName;
    std::vector<std::unique_ptr<SaveSlotData>> m_slots;  // the last is the current one
};

}  // namespace VeskLib
