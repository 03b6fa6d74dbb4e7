/*
 * Spawns the intro's scripted zombies and steers them towards a waypoint. The cluster calls each
 * spawn below its object; a spawn gets its zombie from the CrowdController, overwrites speed and
 * health, and attaches a ScenarioZombie that sets the body's velocity on every fixed step. Each
 * spawn remembers its latest zombie, which is how the cluster finds the living ones.
 */
#include "game/world/intro/ScenarioZombies.h"

#include "engine/animation/CrowdFigure.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/SMathUtils.h"
#include "game/world/intro/WorldScenario.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTurnRate = 0.9f * 7;  // of the remaining turn, a second

}  // namespace

void ScenarioZombie::Init(ZombieInfo& zombie, Ref<ScenarioWaypoint> waypoint) {
    m_zombieInfo = &zombie;
    m_currentWaypoint = waypoint;
    if (zombie.Figure) zombie.Figure->Play(ZombieInfo::ZOMBIE_RUN_ANIM_ID);
}

void ScenarioZombie::FixedUpdate() {
    if (!m_currentWaypoint) return;
    const Vec3 direction = SMathUtils::FastNormalized(m_currentWaypoint->Position() - Position());
    m_zombieInfo->Body->SetVelocity(direction * m_zombieInfo->Speed);
    // Closes a fraction of the turn still left, so the turn slows as it nears the target: with a
    // step of 0.02 s, 6.3 * 0.02 is about 13 percent.
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(direction), Time::kFixedStep * kTurnRate));
}

void ScenarioZombie::OnDisable() {
    m_currentWaypoint = nullptr;  // the pool may lend the object again before the frame ends
    Destroy(this);
}

void ScenarioZombieSpawn::SpawnZombie() {
    const Quat facing = AngleAxis(Random().Value() * 360, kUp);
    ZombieInfo& zombie = VeskLib::Get<CrowdController>()->SpawnZombie(m_zombieType, Position(), facing, nullptr);
    zombie.IsFakeZombie = true;
    zombie.Speed = m_baseSpeed * zombie.GetSpeedFactor();
    // Replaces the controller's values, and all three must agree for a start at full health: a
    // base of 10 and a factor of 2 give 20 in each.
    zombie.LastHealth = zombie.Health = zombie.MaxHealth = m_baseHealth * zombie.GetHealthFactor();
    zombie.PreventHealthBar = true;
    zombie.ZombieObject->AddComponent<ScenarioZombie>().Init(zombie, m_firstWaypoint);
    m_lastSpawnZombie = &zombie;
}

void ScenarioZombieCluster::Spawn() {
    for (const auto& spawn : Owner().GetComponentsInChildren<ScenarioZombieSpawn>()) spawn->SpawnZombie();
}

std::vector<Ref<ZombieInfo>> ScenarioZombieCluster::GetSpawnedZombies() const {
    std::vector<Ref<ZombieInfo>> zombies;
    for (const auto& spawn : Owner().GetComponentsInChildren<ScenarioZombieSpawn>()) {
        if (ZombieInfo::IsAlive(spawn->LastSpawnZombie())) zombies.push_back(spawn->LastSpawnZombie());
    }
    return zombies;
}

}  // namespace game
