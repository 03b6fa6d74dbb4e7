#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/combat/skins/PlayerSkinType.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/save/SaveRecords.h"
#include "game/world/upgrades/UpgradeType.h"

namespace game {

/// A list whose records stay valid for the handlers and widgets that hold them while the list changes.
template <class Record>
using SharedRecords = std::vector<std::shared_ptr<Record>>;

/// What the player has built and bought in the base. Maps are keyed by the ids of sections and posts.
struct BaseSaveData {
    std::map<EUpgradeType, int> UpgradeLevels;  // a missing key is level 0
    std::map<std::string, game::SectionData> SectionData;
    std::map<std::string, game::TrapSectionData> TrapSectionData;
    std::map<std::string, int> NPCShooterLevel;
    std::vector<std::string> OpenedChest;

    DESCRIBE(BaseSaveData, (), UpgradeLevels, SectionData, TrapSectionData, NPCShooterLevel, OpenedChest)
};

/// Weapons, skins and the drone.
struct LoadoutSaveData {
    std::map<WeaponType, WeaponData> AllWeaponData;
    WeaponType CurrentWeapon = WeaponType::RIFLE;
    WeaponType LastEquippedUnlockedWeapon = WeaponType::RIFLE;  // what a trial falls back to
    std::map<EPlayerSkinType, game::PlayerSkinData> PlayerSkinData;
    EPlayerSkinType CurrentPlayerSkin = EPlayerSkinType::DEFAULT;
    game::DroneData DroneData;
    std::map<EDroneModuleType, DroneModuleData> DroneModulesData;
    SharedRecords<DroneModuleSellableInfo> LastDroneModuleSellableInfos;
    engine::DateTime LastDroneModuleSellableRefresh = engine::DateTime::Now();
    int LastDroneModuleSellableWorldIndexRefresh = 0;
    engine::DateTime LastTankUseTime;

    DESCRIBE(LoadoutSaveData, (), AllWeaponData, CurrentWeapon, LastEquippedUnlockedWeapon, PlayerSkinData,
             CurrentPlayerSkin, DroneData, DroneModulesData, LastDroneModuleSellableInfos,
             LastDroneModuleSellableRefresh, LastDroneModuleSellableWorldIndexRefresh, LastTankUseTime)
};

/// Counters that missions, achievements and recaps read.
struct StatisticsSaveData {
    int BossKilledThisLevel = 0;  // bosses already paid for, across attempts
    int KillCount = 0;
    int ArenaKillCount = 0;
    int DroneKillCount = 0;
    int NPCKillCount = 0;
    int TrapKillCount = 0;
    std::vector<int> ZombieTypeKillCount;  // by EZombieType; the crowd controller fills it up
    std::vector<WorldData> WorldsData;     // by world index; the world manager fills it up
    bool FirstBonusLevelPlayed = false;
    int ArenaEnterCount = 0;
    int ArenaWaveFinishedCount = 0;

    DESCRIBE(StatisticsSaveData, (), BossKilledThisLevel, KillCount, ArenaKillCount, DroneKillCount, NPCKillCount,
             TrapKillCount, ZombieTypeKillCount, WorldsData, FirstBonusLevelPlayed, ArenaEnterCount,
             ArenaWaveFinishedCount)
};

/// Missions, achievements, deals and the reward calendar.
struct DailySaveData {
    SharedRecords<MissionData> ActiveMissions;
    std::vector<engine::DateTime> NextMissionTimes;  // one for each place that waits for a mission
    int MissionIndex = 0;                            // of the next mission to give
    engine::DateTime LastDailyMissionTodayTime = engine::DateTime::Now();  // start of the counted period
    int MissionFinishedToday = 0;
    std::map<std::string, std::shared_ptr<MissionData>> AchievementsData;
    SharedRecords<DealSaveData> ActiveDailyDeals;
    engine::DateTime LastDailyDealRefreshTime;
    int DailyRewardDay = 0;                             // 0 to 6
    int DailyRewardWeek = 0;                            // weeks completed
    SharedRecords<DailyRewardDayData> DailyRewardData;  // empty, or this week's seven days
    engine::DateTime LastDailyRewardClaim;

    DESCRIBE(DailySaveData, (), ActiveMissions, NextMissionTimes, MissionIndex, LastDailyMissionTodayTime,
             MissionFinishedToday, AchievementsData, ActiveDailyDeals, LastDailyDealRefreshTime, DailyRewardDay,
             DailyRewardWeek, DailyRewardData, LastDailyRewardClaim)
};

/// Lives and energy. A count of -1 was never set and starts full; cooldowns are seconds until the next point.
struct RefillSaveData {
    int AvailableLife = -1;
    float LifeRefillCooldown = 0;
    int AvailableEnergy = -1;
    float EnergyRefillCooldown = 0;
    engine::DateTime LastRecordedTime = engine::DateTime::Now();  // refills while away count from here

    DESCRIBE(RefillSaveData, (), AvailableLife, LifeRefillCooldown, AvailableEnergy, EnergyRefillCooldown,
             LastRecordedTime)
};

/// Popups, trials, packs and free gems.
struct OfferSaveData {
    std::map<std::string, PopupSaveData> PopupData;
    int TryWeaponShowCount = 0;  // also the place in the order of trials
    engine::DateTime NextTryTankIG = engine::DateTime::Now();
    engine::DateTime LastFirstFreeGemsRVTime;  // start of the period that TotalFreeGemsRV counts
    int TotalFreeGemsRV = 0;
    bool FixedStarterPack = false;  // its contents were granted
    int NetworkReminderClaimCount = 0;
    engine::DateTime LastShopOpenTime;

    DESCRIBE(OfferSaveData, (), PopupData, TryWeaponShowCount, NextTryTankIG, LastFirstFreeGemsRVTime, TotalFreeGemsRV,
             FixedStarterPack, NetworkReminderClaimCount, LastShopOpenTime)
};

/// The game's whole persistent state, changed in place and written whenever the slot is saved. Its bases only group
/// the fields, which are stored side by side under their names. A date-time without a default means "never".
struct GameSaveData : engine::Polymorphic,
                      BaseSaveData,
                      LoadoutSaveData,
                      StatisticsSaveData,
                      DailySaveData,
                      RefillSaveData,
                      OfferSaveData {
    engine::DateTime FirstGameStartDateTime = engine::DateTime::Now();
    std::vector<std::string> FTUETags;  // tutorial steps reached
    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool HapticEnabled = true;
    std::vector<CameraPreset> CameraPresets;

    DESCRIBE(GameSaveData,
             (BaseSaveData, LoadoutSaveData, StatisticsSaveData, DailySaveData, RefillSaveData, OfferSaveData),
             FirstGameStartDateTime, FTUETags, MusicEnabled, SoundEnabled, HapticEnabled, CameraPresets)
};

}  // namespace game
