#include "debug/simulator/FightSimulator.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/crowd/CrowdController.h"

namespace debug {

using namespace engine;
using VeskLib::Get;

namespace {

constexpr float kZombieHealth = 100;
constexpr float kZombieSpeed = 3;

}  // namespace

void FightSimulator::Awake() {
    VeskLib::InitSingleton(this);
}

void FightSimulator::Start() {
    Scene& before = Scenes::Active();
    Scenes::SetActive(Scenes::CreateEmpty("Fight Simulator"));
    const Object& arrangement = Instantiate(*m_testTemplate);
    Scenes::SetActive(before);
    for (const auto& entity : arrangement.GetComponentsInChildren<ISimulationEntity>(Search::IncludeInactive)) {
        entity->OnSimulationStart();
    }
}

void SimulationZombie::OnSimulationStart() {
    game::ZombieInfo& zombie = Get<game::CrowdController>()->AddRecord(Owner(), game::EZombieType::NORMAL);
    zombie.Speed = kZombieSpeed * Random().Range(0.8f, 1.2f);
    zombie.SimulationInit(kZombieHealth);
    Get<FightSimulator>()->Zombies[&Owner()] = &zombie;
}

void SimulationZombie::OnDisable() {
    if (const Ref<FightSimulator> simulator = Get<FightSimulator>()) simulator->Zombies.erase(&Owner());
}

}  // namespace debug
