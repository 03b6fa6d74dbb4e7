/*
 * Declares an automatic shooter for the fight simulator and the component that relays its
 * animation events. The shooter acts as both wielder and killer for its weapon, so the weapon can
 * ask it for position, animator and next target. Its described fields are set up beforehand, and
 * the rest is state that builds up from OnSimulationStart on.
 */
#pragma once

#include "debug/simulator/FightSimulator.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/crowd/IZombieKiller.h"
#include "game/combat/skins/PlayerSkinType.h"
#include "game/combat/weapons/IWeaponWielder.h"
#include "game/combat/weapons/WeaponBase.h"

namespace game {
class PlayerSkinReplicator;
}

namespace debug {

/// Stands still and fires one of the game's weapons, at level 0, at the nearest zombies that it can see.
class SimulatorCharacter : public engine::Component,
                           public ISimulationEntity,
                           public game::IZombieKiller,
                           public game::IWeaponWielder {
public:
    engine::Vec3 GetPosition() const override { return Position(); }
    engine::Quat GetRotation() const override;
    engine::Ref<engine::Animator> GetAnimator() const override { return m_animator; }
    engine::Ref<engine::Object> GetAnchor() const override { return &Owner(); }
    float GetFireRate() const override { return m_fireRate; }
    float GetBulletDamage() const { return m_fireDamage; }
    // The nearest visible zombie of the latest scan, or null if there was none.
    game::ZombieRef GetNextTarget() const override;
    void OnKillZombie(game::ZombieInfo&) override {}  // a simulation keeps no score

    /// None before the simulation starts.
    engine::Ref<game::WeaponBase> CurrentWeapon() const { return m_currentWeapon; }

private:
    void OnSimulationStart() override;
    void Update() override;
    void ScanTargets();
    void Shoot();

    game::EPlayerSkinType m_skinType = game::EPlayerSkinType::DEFAULT;
    game::WeaponType m_weaponType = game::WeaponType::RIFLE;
    // Must not be zero, because Shoot divides by it: 2 with a weapon factor of 1.5 gives an
    // interval of 1 / 3 s.
    float m_fireRate = 1;  // shots a second, before the weapon's factor
    float m_fireDamage = 1;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<game::PlayerSkinReplicator> m_skinReplicator;
    engine::Ref<engine::Object> m_leftHand;
    engine::Ref<engine::Object> m_rightHand;
    engine::LayerMask m_bulletObstacleMask;

    engine::Ref<game::WeaponBase> m_currentWeapon;
    // Sorted nearest first after each scan, including zombies behind obstacles.
    std::vector<game::ZombieInfo*> m_zombiesInRange;
    // The visible ones among them, at most four, in the same order; cleared at each scan.
    std::vector<game::ZombieRef> m_raycastedZombiesInRange;
    // Seconds until the next shot. At or below zero the character is ready, and the value stops
    // falling.
    float m_shootCooldown = 0;
    float m_shootVibrationCooldown = 0;

    DESCRIBE(SimulatorCharacter, (), m_skinType, m_weaponType, m_fireRate, m_fireDamage, m_animator, m_skinReplicator,
             m_leftHand, m_rightHand, m_bulletObstacleMask)
};

/// Beside a simulated character's animator: passes the clips' events to its weapon.
class SimulatorCharacterAnimationCallback : public engine::Component {
public:
    void WeaponAnimHit() { Tell(&game::WeaponBase::OnWeaponAnimHit); }
    void WeaponAnimCheckNeedHit() { Tell(&game::WeaponBase::OnWeaponAnimCheckNeedHit); }
    void WeaponAnimPlayFX() { Tell(&game::WeaponBase::OnWeaponAnimPlayFX); }

private:
    // Taking a pointer to a member lets the events share one search for the character and one null
    // check.
    void Tell(void (game::WeaponBase::*event)()) const;

    DESCRIBE(SimulatorCharacterAnimationCallback, (), WeaponAnimHit, WeaponAnimCheckNeedHit, WeaponAnimPlayFX)
};

}  // namespace debug
