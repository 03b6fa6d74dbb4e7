/*
 * Enters its object into the crowd as a normal zombie when the simulation starts, and keeps the
 * simulator's list of live zombies in step.
 */
#include "debug/simulator/SimulationZombie.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/crowd/CrowdController.h"

namespace debug {

using namespace engine;
using VeskLib::Get;

namespace {

constexpr float kZombieHealth = 100;
constexpr float kZombieSpeed = 3;

}  // namespace

void SimulationZombie::OnSimulationStart() {
    game::ZombieInfo& zombie = Get<game::CrowdController>()->AddRecord(Owner(), game::EZombieType::NORMAL);
    // The factor spreads the speeds between 2.4 and 3.6.
    zombie.Speed = kZombieSpeed * Random().Range(0.8f, 1.2f);
    zombie.SimulationInit(kZombieHealth);
    Get<FightSimulator>()->Zombies[&Owner()] = &zombie;
}

void SimulationZombie::OnDisable() {
    // The simulator may already be gone. Disabling a zombie changes the map, so do not do it while
    // iterating over Zombies.
    if (const Ref<FightSimulator> simulator = Get<FightSimulator>()) simulator->Zombies.erase(&Owner());
}

}  // namespace debug
