/*
 * Plays the throw clip while orders come and ties the model in the hand to it. At the clip's hit
 * the model vanishes and SetupBullet releases the projectile; OnWeaponAnimPlayFX later grows the
 * model back.
 */
#include "game/combat/weapons/thrown/ThrowableWeaponBase.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "game/combat/projectiles/BulletProvider.h"

namespace game {

using namespace engine;

namespace {

// All in seconds.
constexpr float kClipSecondsPerThrow = 0.83f;
constexpr float kFadeIn = 0.15f;
constexpr float kFadeOut = 0.2f;
constexpr float kRegrowBetweenThrows = 0.04f;
constexpr float kRegrowAtRest = 0.1f;

}  // namespace

ThrowableWeaponBase::ThrowableWeaponBase() : AnimatedWeapon(kClipSecondsPerThrow) {}

void ThrowableWeaponBase::StartWeaponAnim() {
    if (!std::exchange(m_isAttacking, true)) CrossFade("Throw", kFadeIn);
}

void ThrowableWeaponBase::StopWeaponAnim() {
    if (!std::exchange(m_isAttacking, false)) return;
    CrossFade(kIdleState, kFadeOut);
    // The clip may be left just after a hit, with the model still at zero size.
    Tweens::Scale(*m_projectile, 1, kRegrowAtRest);
}

void ThrowableWeaponBase::OnWeaponAnimPlayFX() {
    Tweens::Scale(*m_projectile, 1, kRegrowBetweenThrows);
}

void ThrowableWeaponBase::OnWeaponAnimHit() {
    // A hit that arrives after the stop must not throw anything.
    if (!m_isAttacking) return;
    // A regrowth still under way would make the hidden model visible again.
    KillTweens(m_projectile);
    m_projectile->SetLocalScale(kZero);
    Audio::Play(m_shootSound);
    SetupBullet();
}

void ThrowableWeaponBase::ThrowAtTarget(int hits) {
    if (!m_currentTarget) return StopWeaponAnim();  // no order has come for a long time
    BulletInfo info = MakeBulletInfo(m_currentBaseDamage);
    info.Hits = hits;
    Provider().ProvideBullet(Position(), Owner().Rotation()).Setup(m_currentTarget, info);
}

}  // namespace game
