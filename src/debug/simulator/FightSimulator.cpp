/*
 * Builds a test arrangement from a template in a new scene and then starts its parts. Awake
 * registers the singleton first, because the parts may look it up when they are started.
 */
#include "debug/simulator/FightSimulator.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/registry/Singleton.h"

namespace debug {

using namespace engine;

void FightSimulator::Awake() {
    VeskLib::InitSingleton(this);
}

void FightSimulator::Start() {
    Scene& before = Scenes::Active();
    Scenes::SetActive(Scenes::CreateEmpty("Fight Simulator"));
    const Object& arrangement = Instantiate(*m_testTemplate);
    // The former scene is active again before any part starts.
    Scenes::SetActive(before);
    for (const auto& entity : arrangement.GetComponentsInChildren<ISimulationEntity>(Search::IncludeInactive)) {
        entity->OnSimulationStart();
    }
}

}  // namespace debug
