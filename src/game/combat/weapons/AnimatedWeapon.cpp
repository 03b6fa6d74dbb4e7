/*
 * Turns fire orders into the state of a looping attack clip. An order stores the first target and
 * the damage, sets the clip's speed and then has the subclass start the clip, so the values are
 * fresh before a strike can use them.
 */
#include "game/combat/weapons/AnimatedWeapon.h"

#include "engine/animation/Animator.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/player/PlayerController.h"

namespace game {

void AnimatedWeapon::Start() {
    if (const auto player = VeskLib::Get<PlayerController>()) {
        player->OnDeath.Add(this, &AnimatedWeapon::StopWeaponAnim);
        player->OnTankEquipped.Add(this, &AnimatedWeapon::StopWeaponAnim);
    }
}

void AnimatedWeapon::CrossFade(const char* state, float seconds) const {
    Wielder().GetAnimator()->CrossFade(state, seconds, kUpperBodyLayer);
}

void AnimatedWeapon::Fire(std::span<const ZombieRef> targets, int, float baseDamage) {
    m_currentTarget = targets.front();
    m_currentBaseDamage = baseDamage;
    // With every order, so that upgrades, weapon levels and skins all count at once.
    const float strikesPerSecond = Wielder().GetFireRate() * m_fireRateFactor;
    // At 3 strikes a second and 0.5 clip seconds per strike, the clip plays at 1.5 times its own
    // speed.
    Wielder().GetAnimator()->SetFloat("AttackSpeedMult", strikesPerSecond * m_clipSecondsPerStrike);
    StartWeaponAnim();
}

}  // namespace game
