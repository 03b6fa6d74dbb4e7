/*
 * Sets off an explosion on the ground: it damages the zombies in the radius, then plays the
 * effect, sound, vibration and camera shake. Damage does not fall off with distance, but the shake
 * does.
 */
#include "game/combat/projectiles/Blast.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/platform/Haptics.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/effects/ReturnToPoolVFX.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/projectiles/Strikes.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game {

using namespace engine;
using VeskLib::Get;

namespace {

constexpr std::size_t kMaxVictims = 50;
constexpr float kBlastHeight = 0.01f;
constexpr float kEffectRadius = 2.7f;  // what the effect covers at its template's scale
constexpr float kShakeRange = 11;

void HurtZombies(Vec3 center, float radius, LayerMask layers, const BulletInfo& info) {
    // Takes in at most 50 colliders, so a larger crowd is not hurt in full.
    for (const Collider* collider : FoundColliders<kMaxVictims>(Convex::Sphere(center, radius), layers)) {
        ZombieInfo* zombie = ZombieOf(collider);
        if (!zombie) continue;
        // Hurt returns true for a kill, which is why a body is flung here and the knockback is
        // left to survivors.
        if (zombie->Hurt(info.Damage, KillerOf(*zombie, info))) {
            Ragdoll::Fling(*zombie, center);
        } else if (info.KnockbackForce > 0) {
            zombie->AddKnockbackForce(center - zombie->Position(), info.KnockbackForce);
        }
    }
}

}  // namespace

void Blast::Detonate(Vec3 position, float radius, const BulletInfo& info) const {
    const Vec3 center{position.x, kBlastHeight, position.z};
    HurtZombies(center, radius, m_zombieLayerMask, info);

    const ReturnToPoolVFX& effect = *Get<MasterPoolReference>()->RocketExplosionFX;
    // A radius of 5.4 draws the effect at twice its template's scale.
    ReturnToPoolVFX::Spawn(effect, center).Owner().SetLocalScale(effect.Owner().LocalScale() * radius / kEffectRadius);
    Audio::PlayAt(m_explosionSound, center);
    Haptics::Play(HapticKind::Selection);
    // Far from the player it must not take away the shake of a nearer blast.
    m_shakeProfile->AddTrauma(Clamp01(1 - Distance(Get<PlayerController>()->Position(), position) / kShakeRange));
}

}  // namespace game
