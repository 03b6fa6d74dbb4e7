/*
 * Makes a character shoot the nearest zombie by itself while the game is in play. Update runs the
 * cooldown, fires through the weapon that Start has spawned, and turns the visual towards the last
 * target, or more slowly back to its rest rotation. Damage and fire rate come from formulas,
 * evaluated in Start and again whenever play is entered.
 */
#include "game/combat/shooters/NPCShooter.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "framework/core/time/PauseManager.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/weapons/WeaponManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

void NPCShooter::Awake() {
    m_animator = m_characterVisual->GetComponentInChildren<Animator>();
    GameStateManager()->RegisterOnEnterState(EGameState::INGAME,
                                             {this, [this](EGameState, EGameState) { RefreshGunStats(); }});
}

void NPCShooter::Start() {
    SpawnWeapon(m_weaponType);
    RefreshGunStats();
}

void NPCShooter::Setup(int level, Quat rotation) {
    m_level = level;
    // Levels count from zero and are shown from one.
    m_levelText->SetText(std::to_string(level + 1));
    m_restRotation = rotation;
    m_characterVisual->SetRotation(rotation);
}

void NPCShooter::SpawnWeapon(WeaponType type) {
    m_currentWeapon = &Instantiate(Get<WeaponManager>()->GetWeaponTemplate(type), m_weaponTransform.Get());
    m_currentWeapon->Setup(this, this);
}

void NPCShooter::RefreshGunStats() {
    // Damage follows the level of the game, the fire rate the shooter's own.
    m_fireDamage = GameParameters().NPCDamageFormula.Evaluate({{"game_level", LevelManager().CurrentLevelIndex()}});
    m_fireRate = GameParameters().NPCFireRateFormula.Evaluate({{"level", m_level}});
}

void NPCShooter::Update() {
    constexpr float kRestTurnFactor = 0.2f;
    if (Get<VeskLib::PauseManager>()->IsPaused()) return;

    const bool fighting = GameStateManager()->State() == EGameState::INGAME;
    if (fighting) {
        // A rate of 2 with a weapon factor of 2 gives a pause of 0.25 seconds. A try that finds no
        // zombie sets no cooldown, so the search is repeated in the next frame.
        if (m_shootCooldown <= 0 && TryShoot()) m_shootCooldown = 1 / (m_fireRate * m_currentWeapon->FireRateFactor());
        if (m_shootCooldown > 0) m_shootCooldown -= Time::Delta();
    }

    const bool aiming = fighting && m_currentInfo;
    const Quat wanted = aiming ? LookRotation(Flat(m_currentInfo->Position() - Position())) : m_restRotation;
    const float rate = m_rotationSpeed * (aiming ? 1 : kRestTurnFactor);
    m_characterVisual->SetRotation(Slerp(GetRotation(), wanted, Time::Delta() * rate));
}

bool NPCShooter::TryShoot() {
    const float range = m_currentWeapon->ShootRange;
    // The search gets a squared range, so the parameter scales the square: a range of 10 with a
    // factor of 4 gives 400, which reaches 20.
    ZombieInfo* target =
        Get<CrowdController>()->FindNearest({Position(), range * range * GameParameters().NPCShootRangeFactor});
    if (!target) return false;
    m_currentInfo = target;
    m_currentWeapon->ShootNPC(m_currentInfo, m_fireDamage);
    return true;
}

Quat NPCShooter::GetRotation() const {
    return m_characterVisual->Rotation();
}

Ref<Object> NPCShooter::GetAnchor() const {
    return &Owner();
}

void NPCShooter::OnKillZombie(ZombieInfo&) {
    ++SaveData().NPCKillCount;
}

}  // namespace game
