#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/combat/drone/DroneModuleRarity.h"
#include "game/combat/drone/DroneModuleType.h"

namespace engine {
class Material;
}

namespace game {

class Drone;
class DroneModuleBase;
class DroneModuleReward;

/// Cards of one module. Without a reward there is nothing to give.
struct DroneModuleLoot {
    engine::Ref<DroneModuleReward> Reward;
    int Quantity = 0;
};

/// The singleton that keeps what the save says about the drone: whether it is unlocked, the module it carries, and
/// each module's cards and level. Levels rise by themselves as cards come in.
/// A type or a rarity outside its enumeration throws std::out_of_range.
class DroneManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -100;
    static constexpr int MAX_DRONE_MODULE_LEVEL = 3;

    void UnlockDrone();
    /// These two do nothing while the drone is locked.
    void SpawnDrone();
    void UnspawnDrone();
    /// Raises the event also for the module that is equipped already.
    void EquipModule(EDroneModuleType type);

    /// Raises the level by one at most.
    void IncreaseModuleQuantity(EDroneModuleType type, int quantity);
    void IncreaseModuleLevel(EDroneModuleType type, int level);
    bool CanDroneModuleUpgrade(EDroneModuleType type) const;
    bool IsDroneModuleMaxLevel(EDroneModuleType type) const;
    /// Cards for the step from `level`, or from the saved level, to the next.
    int GetDroneModuleUpgradeCost(EDroneModuleType type, int level) const;
    int GetDroneModuleUpgradeCost(EDroneModuleType type) const;
    /// The same, with all the steps before it.
    int GetDroneModuleUpgradeCumulatedCost(EDroneModuleType type, int level) const;
    int GetDroneModuleUpgradeCumulatedCost(EDroneModuleType type) const;
    /// The cards collected towards the next level.
    int GetDroneModuleQuantityRelativeToLevel(EDroneModuleType type) const;

    /// A rarity by weight, then one of its modules; never more cards than that module lacks. Grants nothing.
    DroneModuleLoot PickDroneModuleLoot() const;
    std::vector<EDroneModuleType> GetLootableModulePerRarity(EDroneModuleRarity rarity) const;
    bool CanDroneModuleBeLooted(EDroneModuleType type) const;
    int GetRarityLootWeight(EDroneModuleRarity rarity) const;
    /// A fresh draw at every call.
    int GetDroneModuleLootNumber(EDroneModuleType type) const;

    engine::Ref<DroneModuleBase> GetDroneModuleTemplate(EDroneModuleType type) const;
    engine::Ref<DroneModuleReward> GetDroneModuleReward(EDroneModuleType type) const;
    EDroneModuleRarity GetDroneModuleRarity(EDroneModuleType type) const;

    engine::Ref<Drone> DroneTemplate;
    /// These three are indexed by `EDroneModuleType`.
    std::vector<engine::Ref<DroneModuleBase>> DroneModules;
    std::vector<EDroneModuleRarity> DroneModuleRarity;
    std::vector<engine::Ref<DroneModuleReward>> DroneModuleRewards;
    std::vector<engine::Ref<engine::Material>> DroneRarityMaterials;  ///< By `EDroneModuleRarity`.
    std::vector<EDroneModuleType> InventoryDroneModuleOrder;

    /// The old type and the new.
    engine::Event<EDroneModuleType, EDroneModuleType> OnEquippedModuleChanged;
    /// With the new quantity, and the new level.
    engine::Event<EDroneModuleType, int> OnModuleQuantityChange, OnModuleLevelChange;
    engine::Event<> OnDroneUnlocked;

private:
    void Awake() override;
    int MissingCards(EDroneModuleType type) const;

    DESCRIBE(DroneManager, (), DroneTemplate, DroneModules, DroneModuleRarity, DroneModuleRewards, DroneRarityMaterials,
             InventoryDroneModuleOrder)
};

}  // namespace game
