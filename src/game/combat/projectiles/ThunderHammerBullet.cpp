/*
 * Flies a spinning hammer level to its target and lands the shot there, then hides it while a
 * routine strikes zombies nearby with bolts. Setup reserves the damage and clears what an earlier
 * flight left behind. Land hands control from Update to StruckBolts, which returns the bullet when
 * it is done.
 */
#include "game/combat/projectiles/ThunderHammerBullet.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/effects/ReturnToPoolVFX.h"
#include "game/combat/projectiles/Pursuit.h"
#include "game/combat/projectiles/Strikes.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game {

using namespace engine;
using VeskLib::Get;

namespace {

constexpr float kLandingTrauma = 0.3f;
constexpr std::size_t kMaxCandidates = 10;
constexpr float kShortestPause = 0.1f;  // seconds between bolts
constexpr float kLongestPause = 0.2f;
constexpr float kBoltHeight = 0.01f;
constexpr Vec3 kBoltImpulse{0, 5, 0};

}  // namespace

void ThunderHammerBullet::AnimateGlow(Renderer& hammer) {
    hammer.Properties().SetFloat("_UnscaledTime", Time::RealNow());
}

void ThunderHammerBullet::Setup(const ZombieRef& target, const BulletInfo& info) {
    m_bulletInfo = info;
    m_target = target;
    m_hasHit = false;
    // Land hides the hammer, so a bullet that is used again has to be shown anew.
    m_renderer->SetEnabled(true);
    target->ShotLaunched(info.Damage);
    Owner().SetRotation(LookRotation(AimDirection(Position(), target->Position())));
}

void ThunderHammerBullet::Update() {
    // Must come before the check of the target: its record may go while bolts are still falling,
    // and the bullet would then be returned in the middle of the routine.
    if (m_hasHit) return;
    if (!m_target) return ReturnBullet();
    AnimateGlow(*m_renderer);
    const PursuitStep step = PursueLevel(Owner(), m_target->Position(), m_speed);
    Owner().SetRotation(Owner().Rotation() * AngleAxis(m_rotationSpeed * Time::Delta(), kRight));
    if (step.arrived) Land(step.heading);
}

void ThunderHammerBullet::Land(Vec3 heading) {
    if (!m_target->IsDead) {
        LandShot(*m_target, m_bulletInfo, heading, RagdollMaterial::LIGHTNING, Owner().Forward() * kKillImpulse);
    }
    m_cameraShakeProfile->AddTrauma(kLandingTrauma);
    m_hasHit = true;
    m_renderer->SetEnabled(false);
    Audio::PlayAt(m_hitSound, Position());
    ReturnToPoolVFX::Spawn(*Get<MasterPoolReference>()->ThunderHammerHitFX, Position());
    Run(StruckBolts());
}

Routine ThunderHammerBullet::StruckBolts() {
    // Records, not colliders: between two bolts a dead zombie's object may become a new zombie far away. Whether a
    // collider was in the crowd is noted at the scan, since a record that has gone since reads as empty.
    std::array<ZombieRef, kMaxCandidates> candidates;
    std::array<bool, kMaxCandidates> inCrowd{};
    const FoundColliders<kMaxCandidates> nearby(Convex::Sphere(Position(), m_boltsRadius), m_zombieLayerMask);
    const CrowdController& crowd = *Get<CrowdController>();
    std::size_t found = 0;
    for (const Collider* collider : nearby) {
        candidates[found] = crowd.Find(*collider);
        inCrowd[found] = candidates[found] != nullptr;
        ++found;
    }

    // Only a bolt spends a hit; a candidate passed over costs none. With 2 hits and five zombies
    // fit to be struck, two bolts fall and the other three zombies are spared.
    for (std::size_t i = 0; i < found && m_bulletInfo.Hits > 0; ++i) {
        // Something else on the zombie layers takes a beat, as a bolt would; the dead and the doomed take none.
        if (inCrowd[i]) {
            ZombieInfo* zombie = candidates[i];
            // A record that has gone since the scan is null here, so IsAlive has to be asked
            // before WillDie is read. Skipping also leaves out the pause below.
            if (!ZombieInfo::IsAlive(zombie) || zombie == m_target.Get() || zombie->WillDie) continue;
            --m_bulletInfo.Hits;
            // The sound goes by place in the scan, not by bolts struck: places 0, 1 and 2 are
            // heard, silent and heard, and if only 1 and 3 are struck, both bolts are silent.
            StrikeBolt(*zombie, i % 2 == 0);
        }
        co_yield Seconds(Random().Range(kShortestPause, kLongestPause));
    }
    ReturnBullet();
}

void ThunderHammerBullet::StrikeBolt(ZombieInfo& zombie, bool withSound) {
    const Vec3 ground = Flat(zombie.Position()) + kUp * kBoltHeight;
    ReturnToPoolVFX::Spawn(*Get<MasterPoolReference>()->ThunderHammerBoltFX, ground);
    if (withSound) Audio::PlayAt(m_boltSound, ground);
    // Bolts reserve nothing beforehand; the damage is dealt in this one call, and a true answer
    // leads to a ragdoll thrown straight up.
    if (zombie.Hurt(m_bulletInfo.Damage * m_boltsDamageFactor, KillerOf(zombie, m_bulletInfo))) {
        Ragdoll::Spawn(zombie, RagdollMaterial::LIGHTNING).ApplyImpulse(kBoltImpulse);
    }
}

}  // namespace game
