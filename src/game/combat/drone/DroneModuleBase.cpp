/*
 * Drives a drone module from frame to frame. Init ties it to a drone and has its stats refreshed
 * on entering INGAME and on its own level changes. Update then steers first and acts second, so
 * DoAction judges by what DoBehaviour has just worked out.
 */
#include "game/combat/drone/DroneModuleBase.h"

#include "engine/base/Time.h"
#include "framework/core/time/PauseManager.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/Drone.h"
#include "game/combat/drone/DroneManager.h"

namespace game {

using namespace Shortcuts;
using VeskLib::EGameState;

void DroneModuleBase::Init(Drone& drone) {
    // After the level has set the zombies' health, from which the damage follows.
    constexpr int kAfterTheLevel = -1;

    m_drone = &drone;
    GameStateManager()->RegisterOnEnterState(
        EGameState::INGAME, {this, [this](EGameState, EGameState) { RefreshStats(); }}, kAfterTheLevel);
    Get<DroneManager>()->OnModuleLevelChange.Add(this, [this](EDroneModuleType type, int) {
        if (type == m_droneModuleType) RefreshStats();
    });
}

void DroneModuleBase::Start() {
    if (m_drone) RefreshStats();
}

void DroneModuleBase::Update() {
    if (!m_drone || Get<VeskLib::PauseManager>()->IsPaused()) return;
    DoBehaviour();
    // A new cooldown loses this frame's time at once: 2 seconds with a 0.1 second frame end it at
    // 1.9.
    if (m_actionCooldown <= 0 && DoAction()) ResetCooldown();
    if (m_actionCooldown > 0 && GameStateManager()->State() != EGameState::GAMEOVER) {
        m_actionCooldown -= engine::Time::Delta();
    }
}

int DroneModuleBase::Level() const {
    return SaveData().DroneModulesData.at(m_droneModuleType).Level;
}

}  // namespace game
