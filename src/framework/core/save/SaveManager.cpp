/*
 * Reads and writes save slots by name through one store, where each name has a slot key and a
 * backup key. The first access loads the slot named by the next-slot key, else by the current-slot
 * key, else the default. Loading appends to the list of slots, which makes the new one current,
 * and then refreshes the backup; ordinary saves write the slot key alone. Settling runs its
 * listeners before the write, so that what they change is saved too.
 */
#include "framework/core/save/SaveManager.h"

#include <stdexcept>

#include "engine/base/RunLocal.h"
#include "engine/storage/SaveStore.h"
#include "framework/core/save/SaveSettings.h"

namespace VeskLib {
namespace {

constexpr const char* kCurrentSlotKey = "CurrentSlot";
constexpr const char* kNextSlotKey = "NextSlotToLoad";
constexpr const char* kDefaultSlot = "default";
constexpr std::string_view kSlotPrefix = "SaveSlot_";

engine::RunLocal<SaveManager> Manager;

std::string SlotKey(const std::string& name) {
    return std::string(kSlotPrefix) + name;
}
std::string BackupKey(const std::string& name) {
    return "Backup_" + name;
}

engine::SaveStoreOptions StoreOptions(const SaveSettings& settings) {
    return {
        .location = settings.m_saveLocation == ESaveLocation::FILE ? engine::SaveLocation::File
                                                                   : engine::SaveLocation::Preferences,
        .encrypted = settings.m_encryptionType == EEncryptionType::AES,
        .password = settings.m_encryptionKey,
    };
}

}  // namespace

SaveManager& SaveManager::Instance() {
    // The constructor only opens the store. The slot is loaded here, because Slot() needs at least
    // one entry in the list.
    if (!Manager.Exists()) Manager->LoadSaveSlot(Manager->GetCurrentSlot());
    return *Manager;
}

SaveManager::SaveManager() {
    const engine::Ref<SaveSettings> settings = Get<SaveSettings>();
    m_store = std::make_unique<engine::SaveStore>(settings ? StoreOptions(*settings) : StoreOptions({}));
}

SaveManager::~SaveManager() = default;

bool SaveManager::SaveGame() {
    return m_store->Save(SlotKey(m_currentSaveSlotName), Slot());
}

bool SaveManager::SettleAndSave() {
    OnSettle.Invoke();
    return SaveGame();
}

std::string SaveManager::GetCurrentSlot() const {
    // The next-slot key is tried first, so a request for the next start outranks the slot that was
    // last loaded.
    for (const char* key : {kNextSlotKey, kCurrentSlotKey}) {
        std::string name;
        bool found = false;
        // An unreadable name must not keep the game from starting.
        engine::Guarded([&] { found = m_store->Load(key, name); });
        if (found) return name;
    }
    return kDefaultSlot;
}

std::vector<std::string> SaveManager::GetAllSaveSlots() const {
    std::vector<std::string> names;
    engine::Guarded([&] {
        for (const std::string& key : m_store->Keys()) {
            // Backups and the two name keys share the store, so the prefix picks out the slots:
            // "SaveSlot_default" yields "default".
            if (key.starts_with(kSlotPrefix)) names.push_back(key.substr(kSlotPrefix.size()));
        }
    });
    return names;
}

void SaveManager::LoadSaveSlot(const std::string& name) {
    m_currentSaveSlotName = name;
    // The request is used up by this load. Left in place, it would outrank the current-slot key on
    // later starts as well.
    m_store->Delete(kNextSlotKey);
    m_store->Save(kCurrentSlotKey, name);
    m_slots.push_back(ReadSlotOrBackup(name));
    // A newly constructed slot has no game record, so one is made here. It can still be null
    // afterwards if the game's type is not found or can't be created.
    if (!Slot().GameSaveData) Slot().GameSaveData = SaveSlotData::FetchSaveData();
    m_store->Save(BackupKey(name), Slot());
    OnSaveLoaded();
}

std::unique_ptr<SaveSlotData> SaveManager::Read(const std::string& key) const {
    auto slot = std::make_unique<SaveSlotData>();
    m_store->Load(key, *slot);
    return slot;
}

std::unique_ptr<SaveSlotData> SaveManager::ReadSlotOrBackup(const std::string& name) const {
    try {
        return Read(SlotKey(name));
    } catch (const engine::StorageError& slotError) {
        // This blank slot is what the caller gets if the backup can't be read either.
        auto backup = std::make_unique<SaveSlotData>();
        engine::Guarded([&] { backup = Read(BackupKey(name)); });
        engine::Log::Exception(slotError);
        return backup;
    }
}

void SaveManager::AddSlot(const std::string& name) {
    m_store->Save(SlotKey(name), *SaveSlotData::Create());
}

void SaveManager::RemoveSlot(const std::string& name) {
    if (name == GetCurrentSlot()) throw std::runtime_error("Can't remove active slot");
    DeleteSlot(name);
}

void SaveManager::RemoveAllData() {
    for (const std::string& name : GetAllSaveSlots()) DeleteSlot(name);
    // Loading comes after the deletions; the other way round, the old default records would be
    // read back into memory.
    LoadSaveSlot(kDefaultSlot);
}

void SaveManager::DeleteSlot(const std::string& name) {
    // The backup is deleted only once the slot's own deletion has answered true.
    if (!m_store->Delete(SlotKey(name)) || !m_store->Delete(BackupKey(name))) {
        throw engine::StorageError("Could not remove the slot " + name);
    }
}

void SaveManager::SetSlotToLoadOnNextBoot(const std::string& name) {
    m_store->Save(kNextSlotKey, name);
}

void SaveManager::ResetData() {
    // The active name is unchanged, so the fresh records overwrite that slot's entry, while its
    // backup keeps the state from the last load.
    m_slots.push_back(SaveSlotData::Create());
    SaveGame();
}

VeskLibSaveData& VeskLibCoreShortcuts::VeskLibData() {
    return SaveManager::Instance().Slot().VeskLibSaveData;
}

}  // namespace VeskLib
