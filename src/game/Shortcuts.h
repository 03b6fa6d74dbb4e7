#pragma once

#include "framework/core/registry/Singleton.h"
#include "framework/core/save/SaveManager.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/services/items/GCurrency.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/services/skins/SkinManager.h"
#include "game/save/GameSaveData.h"

/// How game code reaches the managers and the save. Every call reads through, so none of it goes stale.
namespace game::Shortcuts {

using VeskLib::GameParameters;
using VeskLib::Get;
using VeskLib::HardCurrency;
using VeskLib::InitSingleton;
using VeskLib::Inventory;
using VeskLib::IsSingletonSet;
using VeskLib::LevelManager;
using VeskLib::MainCurrency;
using VeskLib::PlayerSkins;
using VeskLib::VeskLibData;

/// The game's record in the current slot. Throws std::bad_cast when the slot has none.
inline GameSaveData& SaveData() {
    auto* record = dynamic_cast<GameSaveData*>(VeskLib::SaveManager::Instance().Slot().GameSaveData.get());
    if (!record) throw std::bad_cast();
    return *record;
}

inline engine::Ref<VeskLib::GameStateManager> GameStateManager() {
    return Get<VeskLib::GameStateManager>();
}

}  // namespace game::Shortcuts
