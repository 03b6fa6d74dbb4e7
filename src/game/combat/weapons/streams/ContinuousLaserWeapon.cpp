/*
 * Keeps a beam burning between orders and lets each order do damage at most once. Fire switches
 * the beam on and leaves a pending shot in m_needShoot, and Update casts the beam each frame until
 * it meets a zombie, which uses that shot up. The charge, which grows during the attack, drives
 * damage, pitch, color and width. StopAttacking switches everything off and drops a shot still
 * pending.
 */
#include "game/combat/weapons/streams/ContinuousLaserWeapon.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/LaserBeam.h"
#include "framework/parameters/GameParameterList.h"
#include "game/combat/projectiles/Strikes.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRayHeight = 1;
constexpr float kLeastDamageShare = 0.3f;
constexpr float kLeastWidth = 0.2f;
constexpr float kNaturalPitch = 4;  // on the pitch curve
constexpr float kSemitonesPerOctave = 12;

Color WithHue(Color color, float hue) {
    const Vec3 hsv = color.ToHsv();
    return Color::FromHsv({hue, hsv.y, hsv.z}, color.a);
}

}  // namespace

void ContinuousLaserWeapon::Fire(std::span<const ZombieRef>, int, float baseDamage) {
    // Only the first order of an attack gets in here. Otherwise each order would start another
    // loop and overwrite the handle needed to stop the one before.
    if (!std::exchange(m_isAttacking, true)) {
        Audio::Play(m_shootSound);
        m_loopSound = Audio::Play(m_laserSoundLoop);
        m_laser->SwitchOn();
    }
    // Orders don't add up: a second one before the beam meets a zombie only replaces the damage.
    m_needShoot = true;
    m_baseDamage = baseDamage;
}

void ContinuousLaserWeapon::StopAttacking() {
    if (!std::exchange(m_isAttacking, false)) return;
    m_needShoot = false;
    m_loopSound.Stop();
    m_laser->SwitchOff();
}

void ContinuousLaserWeapon::Update() {
    // Read before the charge advances, so the beam and its look both use the value that the last
    // frame left.
    const float charge = m_charge.Fraction();
    m_charge.Advance(m_isAttacking, VeskLib::GameParameters().LasergunCoolingMultiplier);
    if (!m_isAttacking) return;
    CastBeam(charge);
    ShowCharge(charge);
}

void ContinuousLaserWeapon::CastBeam(float charge) {
    const Vec3 origin = Flat(Wielder().GetPosition()) + kUp * kRayHeight;
    const Vec3 direction = Wielder().GetRotation() * kForward;
    const std::optional<CastHit> hit = Physics::Raycast(origin, direction, ShootRange, m_laserLayerMask);
    // Without a pending shot the ray still finds where the beam ends, but burns nobody.
    if (ZombieInfo* zombie = hit && m_needShoot ? ZombieOf(hit->collider) : nullptr) Burn(*zombie, charge);
    m_laser->Aim(direction, hit ? std::optional(hit->point) : std::nullopt);
}

void ContinuousLaserWeapon::Burn(ZombieInfo& zombie, float charge) {
    // Used up by any zombie the beam meets, whether or not it dies.
    m_needShoot = false;
    const BulletInfo beam = MakeBulletInfo(m_baseDamage * std::max(charge, kLeastDamageShare));
    if (zombie.Hurt(beam.Damage, beam.Owner)) {
        Ragdoll::Spawn(zombie, RagdollMaterial::LASER).ApplyImpulse(Owner().Forward() * kKillImpulse);
    }
}

void ContinuousLaserWeapon::ShowCharge(float charge) {
    const float semitones = m_chargingSoundPitchCurve.Evaluate(charge) - kNaturalPitch;
    // Turns semitones into a pitch factor: a curve value of 4 gives 2^0 = 1, and 16 gives
    // 2^(12/12) = 2, an octave higher.
    m_loopSound.SetPitch(std::exp2(semitones / kSemitonesPerOctave));

    const float look = m_chargingCurve.Evaluate(charge);
    const Color color = (m_isGolden ? m_chargingGoldColor : m_chargingColor).Evaluate(look);
    LineRenderer& line = m_laser->Line();
    line.startColor = line.endColor = color;
    // The added width keeps the beam visible where the curve is 0.
    line.widthMultiplier = look + kLeastWidth;
    // Takes over only the hue, so each effect keeps its own saturation, brightness and alpha.
    for (const Ref<ParticleSystem>& effect : m_laserFXToColor) effect->color = WithHue(effect->color, color.ToHsv().x);
}

void ContinuousLaserWeapon::ApplyLevelFormulas(int level) {
    m_charge.duration = VeskLib::GameParameters().LasergunChargeDurationFormula.Evaluate({{"level", level}});
}

void ContinuousLaserWeapon::SetGolden(bool golden) {
    WeaponBase::SetGolden(golden);
    // ShowCharge reads this each frame, so a change during an attack shows at the next update.
    m_isGolden = golden;
}

}  // namespace game
