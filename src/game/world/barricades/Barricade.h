#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/combat/health/IHealthEntity.h"
#include "game/world/upgrades/UpgradeType.h"

namespace game {

class HealthBar;
class ShatterPlank;
class Waypoint;
class ZombieInfo;

/// Planks across an entrance, with its object's +z pointing out of the base. Zombies from outside that enter its
/// trigger attack it; it loses a plank at each equal share of its health, and lets them in when none is left. Damage
/// stays from level to level until it is repaired.
class Barricade : public engine::Component, public engine::TriggerListener, public IHealthEntity {
public:
    /// Where its zombies gather.
    engine::Ref<Waypoint> OutsideWaypoint() const { return m_outsideWaypoint; }
    bool IsDestroyed() const { return m_isDestroyed; }
    /// Whether a plank has broken since the last repair.
    bool CanBeRepaired() const { return m_healthBreakThresholds.size() < m_planks.size(); }

    /// One blow, which breaks at most one plank. Only during a level; in the first it costs no health.
    void TakeDamage(float amount);
    void Repair();
    /// An open entrance for a scripted scene, and its end.
    void ScenarioSetOpen();
    void ScenarioRepair();

    float GetHealthPercent() const override { return m_health / m_maxHealth; }
    engine::Vec3 GetHealthBarPosition() const override;
    int GetHealthSegmentToDisplay() const override { return engine::RoundToInt(m_maxHealth); }

    engine::Event<> OnDisableBarricade;

private:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnUpgrade(EUpgradeType type);
    void RefreshVisual(bool playTween);
    void RefreshHealthThresholds();
    ShatterPlank& NextPlank() const;
    void BreakNextPlank();
    void ShowPunch() const;
    void Fall();
    void Engage(ZombieInfo& zombie);
    void ReleaseAttackers();
    void TryPaidRepair();
    void ReturnHealthBar();

    engine::Ref<Waypoint> m_outsideWaypoint;
    engine::Ref<engine::Collider> m_barricadeCollider;  // a scripted opening hides its object's parent
    std::string m_plankHitSound;
    std::string m_plankBreakSound;
    engine::Ref<engine::Object> m_repairIcon;
    engine::Ref<engine::Object> m_barricadeVisual;  // each one takes the turn of the one that it replaces
    bool m_isBonusLevel = false;                    // only a place for the arena's zombies to head for

    std::vector<engine::Ref<ZombieInfo>> m_attackers;
    std::vector<engine::Ref<ShatterPlank>> m_planks;  // in breaking order
    std::vector<float> m_healthBreakThresholds;       // ascending; one for each plank that stands
    engine::Ref<HealthBar> m_healthBar;
    engine::Tween m_refreshVisualSequence;
    float m_health = 1;
    float m_maxHealth = 1;
    bool m_isDestroyed = false;

    DESCRIBE(Barricade, (), m_outsideWaypoint, m_barricadeCollider, m_plankHitSound, m_plankBreakSound, m_repairIcon,
             m_barricadeVisual, m_isBonusLevel, ScenarioSetOpen, ScenarioRepair)
};

}  // namespace game
