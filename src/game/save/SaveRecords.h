#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/platform/DateTime.h"
#include "framework/services/items/GCurrency.h"
#include "game/combat/drone/DroneModuleType.h"
#include "game/save/RewardRandomValue.h"
#include "game/world/traps/TrapType.h"

/// The small records inside `GameSaveData`. Field names are keys in the save: renaming one loses what was stored.
namespace game {

struct SectionData {
    bool Unlocked = false;
    int CoinSpent = 0;  // paid into the section so far

    DESCRIBE(SectionData, (), Unlocked, CoinSpent)
};

struct TrapSectionData {
    game::TrapType TrapType = game::TrapType::SPIKES;

    DESCRIBE(TrapSectionData, (), TrapType)
};

struct DroneData {
    bool IsUnlocked = false;
    EDroneModuleType EquippedModule = EDroneModuleType::RIFLE;

    DESCRIBE(DroneData, (), IsUnlocked, EquippedModule)
};

struct DroneModuleData {
    int Quantity = 0;  // cards held
    int Level = 0;
    bool Seen = false;
    int KillCount = 0;

    DESCRIBE(DroneModuleData, (), Quantity, Level, Seen, KillCount)
};

/// One offer of the drone-module seller.
struct DroneModuleSellableInfo {
    EDroneModuleType ModuleType = EDroneModuleType::RIFLE;
    int Quantity = 0;
    int Price = 0;
    engine::Ref<VeskLib::GCurrency> Currency;  // coins or gems; stored as the asset's path
    bool Sold = false;

    DESCRIBE(DroneModuleSellableInfo, (), ModuleType, Quantity, Price, Currency, Sold)
};

struct WeaponData {
    bool Discovered = false;
    bool Unlocked = false;
    int Level = 0;
    int LastUpgradeWorldIndex = 0;
    bool IsGolden = false;
    int KillCount = 0;

    DESCRIBE(WeaponData, (), Discovered, Unlocked, Level, LastUpgradeWorldIndex, IsGolden, KillCount)
};

struct PlayerSkinData {
    bool Unlocked = false;
    bool Seen = false;

    DESCRIBE(PlayerSkinData, (), Unlocked, Seen)
};

struct WorldData {
    int KillCount = 0;
    int MoneyEarned = 0;  // coins
    int GemEarned = 0;
    int GameOverCount = 0;

    DESCRIBE(WorldData, (), KillCount, MoneyEarned, GemEarned, GameOverCount)
};

struct DealSaveData {
    std::string Id;
    bool Taken = false;

    DESCRIBE(DealSaveData, (), Id, Taken)
};

/// Progress of a daily mission or of an achievement.
struct MissionData {
    std::string MissionId;
    int Progress = 0;
    bool Claimed = false;
    RewardRandomValue RandomData;

    DESCRIBE(MissionData, (), MissionId, Progress, Claimed, RandomData)
};

struct DailyRewardDayData {
    std::string RewardStandardId;
    std::string RewardVIPId;
    bool ClaimedStandard = false;
    bool ClaimedVIP = false;
    RewardRandomValue RandomDataStandard;
    RewardRandomValue RandomDataVIP;

    DESCRIBE(DailyRewardDayData, (), RewardStandardId, RewardVIPId, ClaimedStandard, ClaimedVIP, RandomDataStandard,
             RandomDataVIP)
};

/// How often a lobby popup has appeared. Only the total is stored, so its cooldown starts afresh at every load.
struct PopupSaveData {
    engine::DateTime LastAppearance = engine::DateTime::Now();
    int TodayAppearanceCount = 0;
    int AppearanceCount = 0;

    DESCRIBE(PopupSaveData, (), AppearanceCount)
};

/// A pose of the gameplay camera, saved from the debug overlay.
struct CameraPreset {
    std::string Name;
    engine::Vec3 LocalPosition{0};
    engine::Vec3 LocalRotation{0};  // Euler angles in degrees
    float FieldOfView = 0;

    DESCRIBE(CameraPreset, (), Name, LocalPosition, LocalRotation, FieldOfView)
};

}  // namespace game
