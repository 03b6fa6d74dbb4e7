/*
 * Gives each kind of zombie its ending: blood, glitter, an explosion that hurts or a frost that
 * freezes. The blasts gather what is in reach and act on the player and on other zombies. An
 * explosion can thus kill more of them, and their deaths come back through the same entry while
 * the first is still in its loop. Other kamikazes are set aside for a routine on the crowd, so a
 * chain of explosions moves on in delayed steps and doesn't nest.
 */
#include "game/combat/crowd/ZombieDeath.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Haptics.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/FoundColliders.h"
#include "game/combat/effects/DeathFX.h"
#include "game/combat/effects/PooledEffect.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/combat/ragdolls/Ragdoll.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game {
namespace {

using namespace engine;
using Shortcuts::Get;

constexpr float kChainDelay = 0.2f;
/// A blast throws bodies only when it catches more than so many.
constexpr int kCatchWithoutRagdolls = 10;
/// Distances from the player at which a blast no longer shakes the camera.
constexpr float kKamikazeShakeReach = 11;
constexpr float kFrozenShakeReach = 20;
/// The share of its freeze that a frozen blast has left at its edge.
constexpr float kFreezeAtEdge = 0.8f;

void Rumble(const CrowdController& crowd, const std::string& sound, Vec3 point, float shakeReach) {
    Audio::PlayAt(sound, point);
    Haptics::Play(HapticKind::Selection);
    const auto player = Get<PlayerController>();
    // Sound and haptics have gone out by now; just the shake needs a player and a profile.
    if (!player || !crowd.KamikazeShakeProfile) return;
    // With a reach of 11, a blast 5.5 away adds 0.5 and one 11 away adds 0.
    crowd.KamikazeShakeProfile->AddTrauma(1 - Distance(player->Position(), point) / shakeReach);
}

// Holds handles, since both the bomber and its victims may be gone when the delay ends. An empty
// victim is skipped; an empty bomber means a kill without a killer, which still counts.
Routine DelayedKamikazeHit(Ref<ZombieInfo> bomber, std::vector<Ref<ZombieInfo>> victims, float damage) {
    co_yield Seconds(kChainDelay);
    for (ZombieInfo* victim : victims) {
        if (victim) victim->Hurt(damage, bomber.Get());
    }
}

void Explode(ZombieInfo& bomber, CrowdController& crowd) {
    const Vec3 point = Flat(bomber.Position()) + kUp * 0.01f;
    // Other zombies take this damage, which depends on the bomber's level; the player takes the
    // bomber's `AttackDamage` instead.
    const float damage = crowd.GetKamikazeDamage(bomber.Level);
    const Caught caught(Convex::Sphere(point, Shortcuts::GameParameters().KamikazeExplosionRadius),
                        crowd.KamikazeExplosionLayerMask);

    std::vector<Ref<ZombieInfo>> otherBombers;
    bool isEven = false;
    for (const Ref<Collider>& collider : caught) {
        // Flips for each collider, whatever it belongs to, so just the 1st, 3rd, 5th and so on may
        // be thrown. Of 10 caught none is; of 11 at most six are.
        isEven = !isEven;
        ZombieInfo* victim = crowd.Find(*collider);
        if (collider->Owner().Layer() == ZombieInfo::PLAYER_LAYER) {
            Get<PlayerController>()->TakeDamage(bomber.AttackDamage);
        } else if (victim && victim->ZombieType == EZombieType::KAMIKAZE) {
            // Hurting it here could set off its own explosion inside this loop. Put off, three in
            // a row that each kill the next go off at 0, 0.2 and 0.4 seconds.
            otherBombers.emplace_back(victim);
        } else if (victim && victim->Hurt(damage, &bomber) && isEven && caught.Count() > kCatchWithoutRagdolls) {
            Ragdoll::Fling(*victim, point);
        }
    }
    if (!otherBombers.empty()) crowd.Run(DelayedKamikazeHit(&bomber, std::move(otherBombers), damage));

    PlayPooledEffect(*Get<MasterPoolReference>()->KamikazeExplosionFX, point);
    Rumble(crowd, crowd.KamikazeExplosionSound, point, kKamikazeShakeReach);
}

struct FrostBlast {
    float playerRadius, zombieRadius, playerFreeze, zombieFreeze, effectScale;
};

FrostBlast FrostBlastOf(const ZombieInfo& zombie) {
    const auto& p = Shortcuts::GameParameters();
    if (zombie.IsBossZombieType()) {
        return {p.BossFrozenZombieExplosionRadiusPlayer, p.BossFrozenZombieExplosionRadiusZombie,
                p.BossFrozenZombieExplosionFreezePercentagePlayer, p.BossFrozenZombieExplosionFreezePercentageZombie,
                2};
    }
    return {p.FrozenZombieExplosionRadiusPlayer, p.FrozenZombieExplosionRadiusZombie,
            p.FrozenZombieExplosionFreezePercentagePlayer, p.FrozenZombieExplosionFreezePercentageZombie, 1};
}

// Freezes without doing damage, so unlike an explosion it sets off no further deaths. Player and
// zombies have separate radii and freezes.
void Shatter(const ZombieInfo& zombie, const CrowdController& crowd) {
    const FrostBlast blast = FrostBlastOf(zombie);
    const Vec3 point = Flat(zombie.Position()) + kUp;

    const auto player = Get<PlayerController>();
    if (player && Distance(player->Position(), point) < blast.playerRadius) {
        // The same at any distance within the radius, while that of zombies weakens towards the
        // edge.
        player->Movement().SetFreezePercentage(blast.playerFreeze);
    }
    const Caught caught(Convex::Sphere(point, blast.zombieRadius), crowd.FrozenExplosionLayerMask);
    for (const Ref<Collider>& collider : caught) {
        ZombieInfo* victim = crowd.Find(*collider);
        if (!victim) continue;
        // With a radius of 4, a zombie 2 away has a nearness of 0.75 and is frozen in full, one 4
        // away gets 0.8 of it. One whose collider reaches in from further off gets less still.
        const float nearness = 1 - SqrDistance(victim->Position(), point) / (blast.zombieRadius * blast.zombieRadius);
        victim->SetFreezePercentage(blast.zombieFreeze * Clamp01(nearness + kFreezeAtEdge));
    }

    const ParticleSystem& source = *Get<MasterPoolReference>()->FrozenZombieExplosionFX;
    // Scaled from the source and not from the pooled copy, so a copy that last served a boss
    // doesn't stay large or grow with each use.
    PlayPooledEffect(source, point).Owner().SetLocalScale(source.Owner().LocalScale() * blast.effectScale);
    Rumble(crowd, crowd.FrozenZombieExplosionSound, point, kFrozenShakeReach);
}

void Glitter(const ZombieInfo& zombie, const CrowdController& crowd, const ParticleSystem& effect) {
    PlayPooledEffect(effect, zombie.Position() + kUp);
    Audio::PlayAt(crowd.GoldGemZombieKill, zombie.Position());
}

void Bleed(const ZombieInfo& zombie, const DeathFX& effect) {
    constexpr float kScale = 0.7f;
    const float size = zombie.Scale().x;
    // A size of 1 gives the arguments 2 and 10, a size of 3 gives 6 and 15; the last doesn't fall
    // below 10 for small bodies.
    VeskLib::MasterPool::SpawnObject(effect, zombie.Position() + kUp * 0.5f)
        .Play(Shortcuts::GameParameters().ZombieBloodColor, kScale, 2 * RoundToInt(size), std::max(5 * size, 10.0f));
}

}  // namespace

void OnZombieDeath(ZombieInfo& zombie, CrowdController& crowd) {
    const MasterPoolReference* pools = Get<MasterPoolReference>();
    // Without the pools a death has no effect at all: the blasts then neither hurt nor freeze.
    if (!pools) return;
    switch (zombie.ZombieType) {
        case EZombieType::KAMIKAZE: return Explode(zombie, crowd);
        case EZombieType::FROZEN:
        case EZombieType::BOSS_FROZEN: return Shatter(zombie, crowd);
        case EZombieType::GOLD: return Glitter(zombie, crowd, *pools->GoldZombieDeathFX);
        case EZombieType::GEM: return Glitter(zombie, crowd, *pools->GemZombieDeathFX);
        case EZombieType::NORMAL:
        case EZombieType::FAST:
        case EZombieType::FAT:
        case EZombieType::BOSS:
        case EZombieType::SPITTER:
        case EZombieType::BOSS_SPITTER: return Bleed(zombie, *pools->DeathFX);
    }
}

}  // namespace game
