/*
 * Proves that every stored field of the game's save is written out and read back by name, with no
 * loss. A YAML record with a value for each field is read into the live save, the app is
 * restarted, and what was loaded is written out as a tree again and compared with the record.
 * Renaming a field breaks the match, as it would break the saves that players already have.
 */
#include "game/save/GameSaveData.h"

#include "engine/assets/Reflect.h"
#include "framework/core/save/SaveManager.h"
#include "support/AppRun.h"

namespace game {
namespace {

/// Every stored field, none at its default. Players' saves hold these names.
constexpr const char* kFullRecord = R"(
FirstGameStartDateTime: 2026-01-01 01:00:00
UpgradeLevels: {FIRE_RATE: 3, TRAP: 1}
SectionData: {yard: {Unlocked: true, CoinSpent: 40}}
TrapSectionData: {gate: {TrapType: FIRE}}
NPCShooterLevel: {tower: 2}
DroneModulesData: {TESLA: {Quantity: 4, Level: 2, Seen: true, KillCount: 9}}
AllWeaponData:
  KATANA: {Discovered: true, Unlocked: true, Level: 3, LastUpgradeWorldIndex: 2, IsGolden: true, KillCount: 77}
OpenedChest: [cellar, "12"]
CurrentWeapon: MINIGUN
LastEquippedUnlockedWeapon: KATANA
AvailableLife: 4
LifeRefillCooldown: 0.1
AvailableEnergy: 0
EnergyRefillCooldown: -1
LastRecordedTime: 2026-01-02 01:00:00.250000
DroneData: {IsUnlocked: true, EquippedModule: SHIELD}
FTUETags: [GameStarted]
BossKilledThisLevel: 1
LastTankUseTime: 2026-01-03 01:00:00
LastFirstFreeGemsRVTime: 2026-01-04 01:00:00
TotalFreeGemsRV: 2
KillCount: 2000000001
ArenaKillCount: 5
DroneKillCount: 6
NPCKillCount: 7
TrapKillCount: 8
ZombieTypeKillCount: [1, 0, 2]
WorldsData: [{KillCount: 1, MoneyEarned: 2, GemEarned: 3, GameOverCount: 4}]
ActiveDailyDeals: [{Id: 金币, Taken: true}]
LastDailyDealRefreshTime: 2026-01-05 01:00:00
ActiveMissions: [{MissionId: kills, Progress: 3, Claimed: true, RandomData: {Kind: INT, IntValue: 25}}]
NextMissionTimes: [2026-01-06 01:00:00]
MissionIndex: 11
LastDailyMissionTodayTime: 2026-01-07 01:00:00
MissionFinishedToday: 2
AchievementsData: {bosses: {MissionId: bosses, Progress: 1}}
DailyRewardDay: 6
DailyRewardWeek: 1
DailyRewardData:
  - RewardStandardId: coins
    RewardVIPId: cards
    ClaimedStandard: true
    ClaimedVIP: true
    RandomDataStandard: {Kind: INT, IntValue: 90}
    RandomDataVIP: {Kind: DRONE_LOOT, Loot: {ModuleType: FREEZER, Quantity: 5}}
LastDailyRewardClaim: 2026-01-08 01:00:00
PopupData: {rating: {AppearanceCount: 3}}
TryWeaponShowCount: 4
NextTryTankIG: 2026-01-09 01:00:00
MusicEnabled: false
SoundEnabled: false
HapticEnabled: false
FixedStarterPack: true
NetworkReminderClaimCount: 2
LastShopOpenTime: 2026-01-10 01:00:00
CameraPresets: [{Name: low, LocalPosition: [1, 2, 3], LocalRotation: [40, 0, 350], FieldOfView: 35.5}]
PlayerSkinData: {NINJA: {Unlocked: true, Seen: true}}
CurrentPlayerSkin: NINJA
LastDroneModuleSellableInfos:
  - {ModuleType: LASERGUN, Quantity: 2, Price: 30, Currency: currencies:Gem, Sold: true}
LastDroneModuleSellableRefresh: 2026-01-11 01:00:00
LastDroneModuleSellableWorldIndexRefresh: 3
FirstBonusLevelPlayed: true
ArenaEnterCount: 12
ArenaWaveFinishedCount: 13
)";

// The cast to a reference throws if the slot holds another type of save. Callers fetch the record
// anew at each use, because a restart loads the slot again and an older reference might no longer
// be valid.
GameSaveData& Record() {
    return dynamic_cast<GameSaveData&>(*VeskLib::SaveManager::Instance().Slot().GameSaveData);
}

// The expected tree leads the walk, so the actual one may hold more map entries than are asked
// for: PopupData's rating lists only AppearanceCount and passes with its other fields present.
// Lists must match in length and order.
void ExpectHolds(const engine::Node& actual, const engine::Node& expected) {
    // The traces nest with the recursion, so a failure reports the whole path of keys down to the
    // value.
    SCOPED_TRACE(expected.Key());
    if (expected.IsMap()) {
        for (const engine::Node& entry : expected.Entries()) ExpectHolds(actual.At(entry.Key()), entry);
    } else if (expected.IsList()) {
        // Has to be an ASSERT: the loop below indexes both lists by the same number and would run
        // past the end of a shorter one.
        ASSERT_EQ(actual.Items().size(), expected.Items().size());
        for (std::size_t i = 0; i < actual.Items().size(); ++i) ExpectHolds(actual.Items()[i], expected.Items()[i]);
    } else {
        // Comparing text shows any loss of precision: KillCount 2000000001 passed through a 32-bit
        // float would come back as 2000000000.
        EXPECT_EQ(actual.AsText(), expected.AsText());
    }
}

TEST(GameSaveData, EveryFieldSurvivesARestart) {
    test::AppRun run;
    const engine::Node full = engine::ParseYaml(kFullRecord, "full record");
    // Compares the number of entries with the number of reflected fields, so a field added to
    // GameSaveData fails here until the record gets a value for it.
    ASSERT_EQ(full.Entries().size(), engine::TypeOf<GameSaveData>().fields.size());
    engine::ReadValue(Record(), full);
    // These two fields are missing from the record because they are not kept: each gets a value
    // here that differs from the one expected after the restart.
    Record().PopupData["rating"].TodayAppearanceCount = 2;
    Record().PopupData["rating"].LastAppearance = engine::DateTime::Min();

    run.Restart();
    ExpectHolds(engine::WriteValue(Record()), full);
    EXPECT_EQ(Record().PopupData["rating"].TodayAppearanceCount, 0);
    // Exact equality holds only while the app's clock stands still between the loading and this
    // line.
    EXPECT_EQ(Record().PopupData["rating"].LastAppearance, engine::DateTime::Now());
}

}  // namespace
}  // namespace game
