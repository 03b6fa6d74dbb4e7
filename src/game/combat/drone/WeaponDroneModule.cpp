/*
 * Steers the drone between the player and the nearest zombie, and fires its weapon. Each frame
 * DoBehaviour looks for a target, lets ChooseState settle the state from it and from the distance
 * to the player, and then has Steer act on that state. The order matters: any state but IDLE
 * guarantees a target, and Steer follows the pointer on that basis. DoAction comes after them and
 * shoots if the zombie is alive and in range.
 */
#include "game/combat/drone/WeaponDroneModule.h"

#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/SMathUtils.h"
#include "game/combat/drone/Drone.h"
#include "game/combat/drone/Flight.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponBase.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {
constexpr float kStandOff = 3;  // from its target, while it attacks
constexpr float kAimHeight = 1.5f;
}  // namespace

void WeaponDroneModule::Init(Drone& drone) {
    DroneModuleBase::Init(drone);
    m_weapon->Setup(&drone, &drone);
}

void WeaponDroneModule::OnDespawn() {
    if (!m_drone) return;
    m_drone->StopLookingAtTarget();
    m_drone->SetDroneFace(DroneFace::IDLE);
}

void WeaponDroneModule::RefreshStats() {
    const FormulaVariables variables{{"drone_level", Level()},
                                     {"wave_level", LevelManager().CurrentLevelIndex()},
                                     {"zombie_health", Get<CrowdController>()->BaseZombieHealth}};
    m_fireRate = GameParameters().DroneFireRateFormula.Evaluate(variables);
    m_damage = GameParameters().DroneDamageFormula.Evaluate(variables);
    m_weapon->ApplyDroneLevelStats(Level());
}

void WeaponDroneModule::DoBehaviour() {
    const Vec3 player = Get<PlayerController>()->Position();
    // The search takes a squared range, so 10 goes in as 100.
    m_currentTarget =
        Get<CrowdController>()->FindNearest({m_focusZombiesCloseToPlayer ? player : Position(),
                                             m_detectionRange * m_detectionRange, TargetSearch::Measure::Space});
    ChooseState(player);
    Steer();
}

void WeaponDroneModule::ChooseState(Vec3 player) {
    if (!m_currentTarget || GameStateManager()->State() != VeskLib::EGameState::INGAME) {
        m_state = EWeaponDroneState::IDLE;
        m_drone->SetDroneFace(DroneFace::IDLE);
        return;
    }
    const float distance = Distance(Position(), player);
    // Two limits keep the drone from wavering at the edge. With 8 and 4, it turns home at 8.5, is
    // still returning at 6 and attacks again at 3.9, while one already attacking at 6 goes on. A
    // spell of IDLE forgets the return.
    const bool stillReturning = m_state == EWeaponDroneState::GO_HOME && distance >= m_returnHomeDistance;
    m_state =
        distance > m_maxDistanceFromPlayer || stillReturning ? EWeaponDroneState::GO_HOME : EWeaponDroneState::ATTACK;
    m_drone->SetDroneFace(DroneFace::FIGHTING);
}

void WeaponDroneModule::Steer() {
    if (m_currentTarget) {
        m_drone->SetLookTarget(m_currentTarget->Position());
    } else {
        m_drone->StopLookingAtTarget();
    }

    if (m_state == EWeaponDroneState::ATTACK) {
        const Vec3 overhead = m_currentTarget->Position() + kUp * m_drone->PreferredHeight();
        // The goal lies 3 units from the point above the zombie, on the side where the drone
        // already is.
        m_drone->SetTarget(overhead + SMathUtils::FastNormalized(m_drone->Position() - overhead) * kStandOff);
    } else {
        m_drone->SetIdleTarget();
    }

    if (m_state != EWeaponDroneState::IDLE) {
        const Vec3 aim = m_currentTarget->Position() + kUp * kAimHeight;
        Flight::Turn(m_weapon->Owner(), aim - m_weapon->Position(), m_rotationSpeed);
    }
}

bool WeaponDroneModule::DoAction() {
    // GO_HOME passes too, so the drone can still shoot on its way back.
    if (m_state == EWeaponDroneState::IDLE || !ZombieInfo::IsAlive(m_currentTarget)) return false;
    const float sqrRange = m_weapon->ShootRange * m_weapon->ShootRange * GameParameters().DroneShootRangeFactor;
    if (SqrDistance(Position(), m_currentTarget->Position()) >= sqrRange) return false;
    m_weapon->ShootNPC(m_currentTarget, m_damage);
    return true;
}

float WeaponDroneModule::GetActionInterval() const {
    // The rates multiply: 2 shots a second with a factor of 1.5 make 3, so a third of a second
    // between shots.
    return 1 / (m_fireRate * m_weapon->FireRateFactor());
}

}  // namespace game
