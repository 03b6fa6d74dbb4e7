/*
 * Keeps the saved progress of the drone and its modules: cards, levels and the one equipped.
 * Upgrading spends no cards; a module's Quantity is a running total, and its level rises once that
 * total covers the summed costs up to the next level. Awake has to run first, since it creates the
 * records that the other methods look up. Changes are written to the save and then announced
 * through events, and loot is drawn by rarity first and by module second.
 */
#include "game/combat/drone/DroneManager.h"

#include <stdexcept>

#include "engine/scene/Object.h"
#include "framework/core/pools/WeightedPool.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/Drone.h"
#include "game/combat/drone/DroneModuleBase.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

struct RarityRules {
    const std::vector<int>& costs;  // cards for each level
    int lootWeight, lootMin, lootMax;
};

RarityRules RulesOf(EDroneModuleRarity rarity) {
    const auto& p = GameParameters();
    switch (rarity) {
        case EDroneModuleRarity::COMMON:
            return {p.DroneCommonModuleUpgradeCost.Value(), p.DroneCommonModuleLootWeight, p.DroneCommonModuleLootMin,
                    p.DroneCommonModuleLootMax};
        case EDroneModuleRarity::RARE:
            return {p.DroneRareModuleUpgradeCost.Value(), p.DroneRareModuleLootWeight, p.DroneRareModuleLootMin,
                    p.DroneRareModuleLootMax};
        case EDroneModuleRarity::LEGENDARY:
            return {p.DroneLegendaryModuleUpgradeCost.Value(), p.DroneLegendaryModuleLootWeight,
                    p.DroneLegendaryModuleLootMin, p.DroneLegendaryModuleLootMax};
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new rarity is left out.
    throw std::out_of_range("rarity");
}

// Levels count from 1 here, while CurrentLevelIndex counts from 0; CanDroneModuleBeLooted adds the
// 1.
int FirstLootLevel(EDroneModuleType type) {
    const auto& p = GameParameters();
    switch (type) {
        case EDroneModuleType::RIFLE: return p.DroneRifleFirstLootLevel;
        case EDroneModuleType::GRENADE_LAUNCHER: return p.DroneGrenadeLauncherFirstLootLevel;
        case EDroneModuleType::FREEZER: return p.DroneFreezerFirstLootLevel;
        case EDroneModuleType::SHIELD: return p.DroneShieldFirstLootLevel;
        case EDroneModuleType::LASERGUN: return p.DroneLasergunFirstLootLevel;
        case EDroneModuleType::TESLA: return p.DroneTeslaFirstLootLevel;
    }
    throw std::out_of_range("moduleType");
}

DroneModuleData& Record(EDroneModuleType type) {
    // Throws std::out_of_range for a type without a record; Awake adds one for each type.
    return SaveData().DroneModulesData.at(type);
}

void Report(const std::string& event) {
    Get<VeskLib::AnalyticManager>()->TrackDesignEvent(event, static_cast<float>(LevelManager().CurrentLevelIndex()));
}

}  // namespace

void DroneManager::Awake() {
    InitSingleton(this);
    for (const EDroneModuleType type : EnumValues<EDroneModuleType>()) {
        // Leaves a record that is already in the save untouched, and adds a default one for a type
        // that the save doesn't know.
        SaveData().DroneModulesData.try_emplace(type);
        // Catches up by one level when the saved cards already cover the next step.
        if (CanDroneModuleUpgrade(type)) IncreaseModuleLevel(type, 1);
    }
    DroneModuleData& rifle = Record(EDroneModuleType::RIFLE);
    rifle.Seen = true;
    // The rifle always has a card to start with. It is written straight into the record, so no
    // unlock is reported and no event fires.
    rifle.Quantity = std::max(rifle.Quantity, 1);
    SpawnDrone();
}

void DroneManager::UnlockDrone() {
    // Must be set before SpawnDrone, which does nothing while the drone is locked.
    SaveData().DroneData.IsUnlocked = true;
    OnDroneUnlocked();
    if (!Get<Drone>()) SpawnDrone();
}

void DroneManager::SpawnDrone() {
    if (!SaveData().DroneData.IsUnlocked) return;
    if (const Ref<Drone> drone = Get<Drone>()) {
        drone->Spawn();
    } else {
        // A new drone needs no Spawn call, because its own Start puts it beside the player.
        Instantiate(*DroneTemplate, &Owner());
    }
}

void DroneManager::UnspawnDrone() {
    if (SaveData().DroneData.IsUnlocked && Get<Drone>()) Get<Drone>()->Despawn();
}

void DroneManager::EquipModule(EDroneModuleType type) {
    // The save changes before the event, so a listener that reads it finds the new module.
    const EDroneModuleType old = std::exchange(SaveData().DroneData.EquippedModule, type);
    OnEquippedModuleChanged(old, type);
}

void DroneManager::IncreaseModuleQuantity(EDroneModuleType type, int quantity) {
    DroneModuleData& record = Record(type);
    // Has to be tested before the cards are added: the unlock is the step from zero to some.
    if (quantity > 0 && record.Quantity == 0) {
        Relay::MyGameTj::self_drone(EnumName(type));
        Report("DroneModule:Unlock:" + EnumName(type));
    }
    record.Quantity += quantity;
    OnModuleQuantityChange(type, record.Quantity);
    // One call raises the level by one at most, even if the cards would cover more. The rest stay
    // counted in Quantity and help at the next check.
    if (CanDroneModuleUpgrade(type)) IncreaseModuleLevel(type, 1);
}

void DroneManager::IncreaseModuleLevel(EDroneModuleType type, int level) {
    const int newLevel = Record(type).Level += level;
    OnModuleLevelChange(type, newLevel);
    Report(fmt::format("DroneModule:Upgrade:{}:{}", EnumName(type), newLevel));
}

bool DroneManager::CanDroneModuleUpgrade(EDroneModuleType type) const {
    // Compares totals with totals. With costs of 1, 2 and 4, level 0 needs 1 card in all, level 1
    // needs 3 and level 2 needs 7.
    return !IsDroneModuleMaxLevel(type) && Record(type).Quantity >= GetDroneModuleUpgradeCumulatedCost(type);
}

bool DroneManager::IsDroneModuleMaxLevel(EDroneModuleType type) const {
    return Record(type).Level >= MAX_DRONE_MODULE_LEVEL;
}

int DroneManager::GetDroneModuleUpgradeCost(EDroneModuleType type, int level) const {
    // The entry at a level is the price of leaving it. At the top level there is no further step,
    // so the index is held at the last one.
    return RulesOf(GetDroneModuleRarity(type)).costs.at(std::min(level, MAX_DRONE_MODULE_LEVEL - 1));
}

int DroneManager::GetDroneModuleUpgradeCost(EDroneModuleType type) const {
    return GetDroneModuleUpgradeCost(type, Record(type).Level);
}

int DroneManager::GetDroneModuleUpgradeCumulatedCost(EDroneModuleType type, int level) const {
    int cards = 0;
    // Includes the given level's own step, so the sum is what it takes to leave that level. A
    // level of -1 gives 0, which GetDroneModuleQuantityRelativeToLevel relies on at level 0.
    for (int step = 0; step <= std::min(level, MAX_DRONE_MODULE_LEVEL - 1); ++step) {
        cards += GetDroneModuleUpgradeCost(type, step);
    }
    return cards;
}

int DroneManager::GetDroneModuleUpgradeCumulatedCost(EDroneModuleType type) const {
    return GetDroneModuleUpgradeCumulatedCost(type, Record(type).Level);
}

int DroneManager::GetDroneModuleQuantityRelativeToLevel(EDroneModuleType type) const {
    // Takes off what the levels reached so far have cost. With costs of 1, 2 and 4, a level 2
    // module with 5 cards has 5 - 3 = 2 toward the next 4.
    return Record(type).Quantity - GetDroneModuleUpgradeCumulatedCost(type, Record(type).Level - 1);
}

int DroneManager::MissingCards(EDroneModuleType type) const {
    // Zero or less once the cards cover every level.
    return GetDroneModuleUpgradeCumulatedCost(type, MAX_DRONE_MODULE_LEVEL) - Record(type).Quantity;
}

DroneModuleLoot DroneManager::PickDroneModuleLoot() const {
    VeskLib::WeightedPool<std::vector<EDroneModuleType>> rarities;
    for (const EDroneModuleRarity rarity : EnumValues<EDroneModuleRarity>()) {
        std::vector<EDroneModuleType> modules = GetLootableModulePerRarity(rarity);
        // A rarity with nothing to give stays out of the pool, so its weight can't win an empty
        // draw.
        if (!modules.empty()) rarities.Add(std::move(modules), GetRarityLootWeight(rarity));
    }
    if (rarities.Count() == 0) return {};
    const std::vector<EDroneModuleType> modules = rarities.PickRandom();
    if (modules.empty()) return {};  // every weight is zero
    // Modules of one rarity share its chance evenly. With weights of 6 and 2, for three modules
    // and one, each module comes up a quarter of the time.
    const EDroneModuleType type = modules[Random().Range(0, static_cast<int>(modules.size()))];
    // The number is capped at what the module can still use. It stays above zero if the rolled
    // number is, since modules with no cards missing were filtered out.
    return {GetDroneModuleReward(type), std::min(GetDroneModuleLootNumber(type), MissingCards(type))};
}

std::vector<EDroneModuleType> DroneManager::GetLootableModulePerRarity(EDroneModuleRarity rarity) const {
    std::vector<EDroneModuleType> modules = EnumValues<EDroneModuleType>();
    std::erase_if(modules, [&](EDroneModuleType type) {
        return GetDroneModuleRarity(type) != rarity || !CanDroneModuleBeLooted(type);
    });
    return modules;
}

bool DroneManager::CanDroneModuleBeLooted(EDroneModuleType type) const {
    // The missing cards are checked apart from the level, because levels rise one at a time and a
    // module can hold all its cards before it reaches the top.
    return LevelManager().CurrentLevelIndex() + 1 >= FirstLootLevel(type) && !IsDroneModuleMaxLevel(type) &&
           MissingCards(type) > 0;
}

int DroneManager::GetRarityLootWeight(EDroneModuleRarity rarity) const {
    return RulesOf(rarity).lootWeight;
}

int DroneManager::GetDroneModuleLootNumber(EDroneModuleType type) const {
    const RarityRules rules = RulesOf(GetDroneModuleRarity(type));
    // The upper end is exclusive, so 1 is added to let lootMax itself come up.
    return Random().Range(rules.lootMin, rules.lootMax + 1);
}

Ref<DroneModuleBase> DroneManager::GetDroneModuleTemplate(EDroneModuleType type) const {
    // The list is indexed by the enum's value, so its order must match EDroneModuleType; at throws
    // if it is too short. The same holds for the rewards and rarities below.
    return DroneModules.at(static_cast<std::size_t>(type));
}

Ref<DroneModuleReward> DroneManager::GetDroneModuleReward(EDroneModuleType type) const {
    return DroneModuleRewards.at(static_cast<std::size_t>(type));
}

EDroneModuleRarity DroneManager::GetDroneModuleRarity(EDroneModuleType type) const {
    return DroneModuleRarity.at(static_cast<std::size_t>(type));
}

}  // namespace game
