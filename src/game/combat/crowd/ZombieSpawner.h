#pragma once

#include "engine/scene/Component.h"
#include "game/combat/crowd/ZombieType.h"

namespace game {

class Barricade;

/// Where zombies enter the field to attack one barricade. The level may choose it while it is enabled, and it
/// deactivates its object when the barricade is disabled.
class ZombieSpawner : public engine::Component {
public:
    void SpawnZombie(EZombieType type);
    engine::Ref<Barricade> GetBarricade() const { return m_barricade; }
    virtual engine::Vec3 PickSpawnPoint() const { return Position(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Barricade> m_barricade;

    DESCRIBE(ZombieSpawner, (), m_barricade)
};

/// Spawns anywhere on an arc around itself.
class ZombieSpawnerArc : public ZombieSpawner {
    engine::Vec3 PickSpawnPoint() const override;

    float m_radius = 0;
    float m_angle = 0;        ///< Of the arc's middle: degrees about y from the world's +z.
    float m_anglesRange = 0;  ///< Its width in degrees.

    DESCRIBE(ZombieSpawnerArc, (ZombieSpawner), m_radius, m_angle, m_anglesRange)
};

}  // namespace game
