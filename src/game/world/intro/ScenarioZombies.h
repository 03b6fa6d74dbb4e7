#pragma once

#include "engine/scene/Component.h"
#include "game/combat/crowd/ZombieType.h"

/// The extras of the intro: zombies that run to a waypoint and count for nothing.
namespace game {

class ScenarioWaypoint;
class ZombieInfo;

/// Drives one scripted zombie, and leaves its object when that goes back to the pool.
class ScenarioZombie : public engine::Component {
public:
    void Init(ZombieInfo& zombie, engine::Ref<ScenarioWaypoint> waypoint);

private:
    void FixedUpdate() override;
    void OnDisable() override;

    engine::Ref<ZombieInfo> m_zombieInfo;
    engine::Ref<ScenarioWaypoint> m_currentWaypoint;
};

class ScenarioZombieSpawn : public engine::Component {
public:
    void SpawnZombie();
    engine::Ref<ZombieInfo> LastSpawnZombie() const { return m_lastSpawnZombie; }

private:
    EZombieType m_zombieType = EZombieType::NORMAL;
    float m_baseSpeed = 0;
    float m_baseHealth = 0;
    engine::Ref<ScenarioWaypoint> m_firstWaypoint;
    engine::Ref<ZombieInfo> m_lastSpawnZombie;

    DESCRIBE(ScenarioZombieSpawn, (), m_zombieType, m_baseSpeed, m_baseHealth, m_firstWaypoint, SpawnZombie)
};

/// All the spawns below its object, as one.
class ScenarioZombieCluster : public engine::Component {
public:
    void Spawn();
    /// Those still alive.
    std::vector<engine::Ref<ZombieInfo>> GetSpawnedZombies() const;

    DESCRIBE(ScenarioZombieCluster, (), Spawn)
};

}  // namespace game
