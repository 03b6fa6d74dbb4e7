#pragma once

#include "game/combat/weapons/WeaponBase.h"

namespace game {

/// A weapon that strikes at the events of the wielder's looping attack clip. The fire rate sets the clip's speed;
/// orders only start it and keep the target and the damage fresh. Only the player can use one.
class AnimatedWeapon : public WeaponBase {
protected:
    static constexpr int kUpperBodyLayer = 1;
    static constexpr const char* kIdleState = "Idle_Upper";

    /// `clipSecondsPerStrike` is measured at the clip's own speed.
    explicit AnimatedWeapon(float clipSecondsPerStrike) : m_clipSecondsPerStrike(clipSecondsPerStrike) {}

    void Start() override;
    /// Called at every order, also while the clip is running.
    virtual void StartWeaponAnim() = 0;
    /// Also called when the player dies or mounts the tank.
    virtual void StopWeaponAnim() = 0;
    void CrossFade(const char* state, float seconds) const;

    ZombieRef m_currentTarget;
    float m_currentBaseDamage = 0;

private:
    void Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) final;

    float m_clipSecondsPerStrike;

    DESCRIBE(AnimatedWeapon, (WeaponBase))
};

}  // namespace game
