/*
 * Each swing throws a projectile and strikes nothing directly. PrepareNextSwing stores the target,
 * and OnWeaponAnimHit aims at the place where that target stands by then.
 */
#include "game/combat/weapons/melee/LightSaber.h"

#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/parameters/GameParameterList.h"
#include "game/combat/projectiles/BulletProvider.h"
#include "game/combat/projectiles/Strikes.h"

namespace game {

using namespace engine;

void LightSaber::OnWeaponAnimHit() {
    // Without a target there is no direction to aim in, so the swing throws nothing and makes no
    // sound.
    if (!m_currentTarget) return;
    const Vec3 origin = m_lightArcSpawnTransform->Position();
    const Vec3 direction = AimDirection(origin, m_currentTarget->Position());
    BulletInfo info = MakeBulletInfo(m_currentBaseDamage);
    info.Penetration = m_bulletPenetration;
    info.SpeedFactor = m_speedFactor;
    Provider().ProvideBullet(origin, LookRotation(direction)).Setup(direction, info);
    Audio::Play(m_shootSound);
}

bool LightSaber::PrepareNextSwing() {
    m_currentTarget = Wielder().GetNextTarget();
    // A false answer makes the base class fade back to idle.
    return m_currentTarget != nullptr;
}

void LightSaber::ApplyLevelFormulas(int level) {
    m_speedFactor = VeskLib::GameParameters().LightSaberProjectileSpeedFormula.Evaluate({{"level", level}});
}

void LightSaber::SetGolden(bool golden) {
    // The base class drops the current slash effect, so that the next swing creates one from the
    // matching template.
    MeleeWeaponBase::SetGolden(golden);
    m_bladeBlurRenderer->SetMaterial(golden ? m_goldBladeBlurMaterial : m_baseBladeBlurMaterial);
    m_lightSaberTrails->color = golden ? m_saberTrailsGoldColor : m_saberTrailsBaseColor;
}

}  // namespace game
