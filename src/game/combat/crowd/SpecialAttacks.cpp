/*
 * Carries out two ranged attacks, each begun by a single call. What takes time runs on as a
 * routine of the crowd and works from a small struct copied at the start. A volley therefore
 * launches and aims all its balls by the mouth and player positions of that first moment, wherever
 * the player goes meanwhile. A breath keeps its origin and box in the same way and checks anew at
 * each pulse whom they hold. Zombie and crowd are kept as handles, not as plain pointers, across
 * the waits.
 */
#include "game/combat/crowd/SpecialAttacks.h"

#include "engine/audio/Audio.h"
#include "framework/core/utilities/GizmosHelper.h"
#include "game/Shortcuts.h"
#include "game/combat/acid/AcidBall.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/FoundColliders.h"
#include "game/combat/crowd/SMathUtils.h"
#include "game/combat/effects/PooledEffect.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game::SpecialAttacks {
namespace {

using namespace engine;
using Shortcuts::GameParameters;
using Shortcuts::Get;
using VeskLib::MasterPool;

constexpr Vec3 kMouth{0, 2, 0};
constexpr float kBallInterval = 0.1f;
constexpr int kAttacksPerCircle = 4;

constexpr int kBreathPulses = 10;
constexpr float kPulseInterval = 0.1f;
constexpr float kBreathHalfAngle = 20;
constexpr float kBreathHalfHeight = 10;
/// The share of its reach within which the breath has its full strength.
constexpr float kBreathCore = 0.3f;
constexpr float kBreathFadeSeconds = 0.5f;

struct Volley {
    Ref<CrowdController> crowd;
    Ref<ZombieInfo> spitter;
    Vec3 mouth;
    Vec3 player;

    // The ball's target is the recorded player position plus the offset, so a zero offset aims
    // straight at where the player stood.
    void Launch(Vec3 offsetFromPlayer, Vec3 soundAt) const {
        MasterPool::SpawnObject(*Get<MasterPoolReference>()->AcidBall, mouth)
            .Setup(spitter, mouth, player + offsetFromPlayer);
        Audio::PlayAt(crowd->SpitterShotSound, soundAt);
    }
};

Routine SpitLine(Volley volley) {
    // If the player is straight above or below the mouth this is zero, and all three balls get the
    // same target.
    const Vec3 direction = SMathUtils::FastNormalized(Flat(volley.player - volley.mouth));
    for (int place = -1; place <= 1; ++place) {
        // Runs along the line of fire: with a spacing of 2 the targets lie 2 short of the player,
        // on the player and 2 beyond.
        volley.Launch(direction * (float(place) * GameParameters().BossSpitterLineProjectileSpacing), volley.mouth);
        co_yield Seconds(kBallInterval);
    }
}

Routine SpitCircle(Volley volley) {
    const auto& amount = GameParameters().BossSpitterCircleProjectileAmount;
    // The floor of 1 prevents a division by zero; with an amount of 0 the loop then launches
    // nothing. An amount of 8 gives steps of 45 degrees, the first along the world's forward.
    const float stepAngle = 360.0f / float(std::max(amount.Value(), 1));
    for (int i = 0; i < amount.Value(); ++i) {
        const Vec3 direction = AngleAxis(stepAngle * float(i), kUp) * kForward;
        volley.Launch(direction * GameParameters().BossSpitterCircleProjectileSpacing.Value(), volley.mouth);
        co_yield Seconds(kBallInterval);
    }
}

struct Breath {
    Ref<CrowdController> crowd;
    Ref<ZombieInfo> boss;
    Vec3 mouth;
    float reach;
    Vec3 center;
    Vec3 halfExtents;

    void Pulse() const {
        // Read at each pulse, so the cone turns with the boss while its mouth stays put. Once the
        // boss has left the crowd this gives its last rotation.
        const Quat facing = boss->Rotation();
        const Caught caught(Convex::Box(center, facing, halfExtents), crowd->FrozenExplosionLayerMask);
        for (const Ref<Collider>& collider : caught) {
            const Vec3 offset = Flat(collider->Position() - mouth);
            const float distance = Length(offset);
            // The box is just the coarse search. This cuts it down to the cone, judged on the
            // ground plane, so height counts in the box alone.
            if (distance > reach || Angle(offset, facing * kForward) >= kBreathHalfAngle) continue;
            // With a reach of 10, the strength is 1 up to a distance of 3, 0.65 at 6.5 and 0.3 at
            // the very end.
            Chill(collider->Owner(), Clamp01(1 - distance / reach + kBreathCore));
        }
    }

    void Chill(const Object& object, float strength) const {
        if (object.Layer() == ZombieInfo::PLAYER_LAYER) {
            PlayerController& player = *Get<PlayerController>();
            player.Movement().SetFreezePercentage(strength *
                                                  GameParameters().BossFrozenZombieExplosionFreezePercentagePlayer);
            // A breath that outlasts the level must not turn its victory into a game over.
            if (Shortcuts::GameStateManager()->State() == VeskLib::EGameState::INGAME) {
                player.TakeDamage(boss->AttackDamage);
            }
        } else if (ZombieInfo* other = crowd->Find(object); other && other != boss.Get()) {
            // Sets the freeze instead of adding to it, so repeated pulses hold a zombie at the
            // level for its present distance.
            other->SetFreezePercentage(strength * GameParameters().BossFrozenZombieExplosionFreezePercentageZombie);
        }
    }
};

Routine Exhale(Breath breath, Ref<ParticleSystem> effect) {
    for (int pulse = 0; pulse < kBreathPulses; ++pulse) {
        breath.Pulse();
        co_yield Seconds(kPulseInterval);
    }
    // Return to the pool waits until after the fade, or the particles still in the air would
    // vanish at once.
    effect->Stop();
    co_yield Seconds(kBreathFadeSeconds);
    MasterPool::ReturnObject(*Get<MasterPoolReference>()->BossFrozenColdBreatheFX, *effect);
}

}  // namespace

void Spit(CrowdController& crowd, ZombieInfo& zombie, Vec3 playerPosition) {
    const Volley volley{&crowd, &zombie, zombie.Position() + kMouth, playerPosition};
    // An ordinary spitter is done within this call, and its sound comes from its feet, not from
    // its mouth.
    if (!zombie.IsBossZombieType()) return volley.Launch(kZero, zombie.Position());
    // The count is kept in the zombie and raised before the test: 1, 2 and 3 give lines, 4 leaves
    // no remainder and gives the circle.
    crowd.Run(++zombie.SpecialAttackOccurence % kAttacksPerCircle == 0 ? SpitCircle(volley) : SpitLine(volley));
}

void BreatheCold(CrowdController& crowd, ZombieInfo& zombie) {
    const Vec3 mouth = zombie.Position() + kMouth;
    const float reach = GameParameters().BossFrozenAttackRange;
    const Vec3 center = mouth + zombie.Rotation() * kForward * (reach / 2);
    // Just wide and long enough for the cone: a reach of 10 gives a half width of about 3.4 and a
    // half depth of 5, and the centre lies half the reach ahead, so the box starts at the mouth.
    const Vec3 halfExtents(reach * std::sin(kBreathHalfAngle * kDegToRad), kBreathHalfHeight, reach / 2);
    VeskLib::GizmosHelper::AddBox(center, halfExtents, Color{1, 0, 0, 1}, 3);

    ParticleSystem& effect =
        PlayPooledEffect(*Get<MasterPoolReference>()->BossFrozenColdBreatheFX, mouth, zombie.Rotation());
    crowd.Run(Exhale({&crowd, &zombie, mouth, reach, center, halfExtents}, &effect));
}

}  // namespace game::SpecialAttacks
