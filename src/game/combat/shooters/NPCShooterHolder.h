#pragma once

#include <string>
#include <vector>

#include "engine/base/RunLocal.h"
#include "game/world/upgrades/UpgradeTrigger.h"

namespace game {

class NPCShooter;

/// A guard post: a shooter, and a circle in which it is upgraded, also during a level. Its level is saved under its id.
class NPCShooterHolder : public UpgradeTrigger {
public:
    const std::string& UniqueId() const { return m_uniqueId; }
    /// From 0.
    int Level() const;
    bool IsMaxLevel() const;
    /// Coins for the next level.
    int UpgradePrice() const;
    /// Takes `price` coins; the caller has checked that it may.
    void UpgradeNPC(int price);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPlayerEnter() override;

    void SpawnShooter();
    void RollFreeUpgrade();
    void CloseTrigger();

    inline static engine::RunLocal<std::vector<engine::Ref<NPCShooterHolder>>> m_shooterHolders;

    std::string m_uniqueId;
    std::vector<engine::Ref<NPCShooter>> m_shooterTemplates;  // by level; the last serves all further levels
    float m_shooterRotationAngle = 0;                         // degrees about the up axis, at rest
    bool m_enableFreeUpgrade = true;

    engine::Ref<NPCShooter> m_currentShooter;
    bool m_canGetFreeUpgrade = false;

    DESCRIBE(NPCShooterHolder, (UpgradeTrigger), m_uniqueId, m_shooterTemplates, m_shooterRotationAngle,
             m_enableFreeUpgrade)
};

}  // namespace game
