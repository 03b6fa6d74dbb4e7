/*
 * Moves one zombie at a time through its state for a single physics step. The constructor gathers
 * what is the same for the whole crowd, the player's position and death and the two ranged
 * attacks, and Advance then picks the work by state. Run leads into the attacks, or through Gloat
 * into FEAST and VICTORY once the player is dead; Aim and Celebrate lead back to RUN. Distances to
 * the player come from SqrDistanceToPlayer, which must be filled in beforehand, and ranges are
 * squared to match it.
 */
#include "game/combat/crowd/CrowdStep.h"

#include "engine/animation/CrowdFigure.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/SMathUtils.h"
#include "game/combat/crowd/SpecialAttacks.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/barricades/Barricade.h"

namespace game {
namespace {

using namespace engine;
using State = ZombieInfo::EZombieState;

constexpr float kStep = Time::kFixedStep;
/// The share of the way to its heading that a zombie turns in a step.
constexpr float kRunTurn = kStep * 0.9f * 7;
// With a step of 0.02 seconds this is 0.054, against 0.126 for a run, so an aiming zombie turns
// less than half as fast.
constexpr float kAimTurn = kStep * 0.9f * 3;
constexpr float kBlowInterval = 2.633f;  // the length of the attack clip
constexpr float kWindUpFade = 0.2f;

// A squared distance, so 3 means about 1.73 units, and the 64 below means 8.
constexpr float kSqrFeastRange = 3;
/// Beyond it a zombie takes twice as long to notice that it has won.
constexpr float kSqrGloatRange = 64;
constexpr float kShortestGloatDelay = 2;

float Square(float x) {
    return x * x;
}

/// `LookRotation` for a flat unit vector, by the half-angle formula: a fraction of the work.
Quat Heading(Vec3 direction) {
    // Each form is the half-angle quaternion before scaling, and each shrinks to zero at one end.
    // For (0, 0, -1) the first would be all zeros and could not be normalized, while the second
    // gives (0, 0, 2, 0), a half turn. Choosing by the sign of z keeps the length well above zero.
    return glm::normalize(direction.z > 0 ? Quat(1 + direction.z, 0, direction.x, 0)
                                          : Quat(direction.x, 0, 1 - direction.z, 0));
}

void Turn(Object& object, Vec3 towards, float share) {
    // Straight above or below there is no heading to turn to, so the object keeps its rotation.
    if (towards.x == 0 && towards.z == 0) return;
    object.SetRotation(Slerp(object.Rotation(), Heading(SMathUtils::FastNormalized(Flat(towards))), share));
}

void AttackBarricade(ZombieInfo& zombie) {
    zombie.Body->SetVelocity(kZero);
    Barricade* barricade = zombie.Barricade;
    // The cooldown goes on falling below zero while there is nothing to hit, so the next standing
    // barricade is struck at once. This function does not itself leave the ATTACK state.
    if (zombie.AttackCooldown > 0 || !barricade || barricade->IsDestroyed()) {
        zombie.AttackCooldown -= kStep;
        return;
    }
    zombie.AttackCooldown = kBlowInterval;
    Turn(*zombie.ZombieObject, barricade->Position() - zombie.Position(), 1);
    barricade->TakeDamage(zombie.GetBarricadeDamage());
}

}  // namespace

// Without a player the step treats the player as alive and standing at the origin.
CrowdStep::CrowdStep(CrowdController& crowd, const PlayerController* player)
    : m_crowd(crowd), m_isPlayerDead(player && player->IsDead), m_playerPosition(player ? player->Position() : kZero) {
    const auto& p = Shortcuts::GameParameters();
    m_spit = {.sqrAttackRange = Square(p.SpitterAttackRange),
              .sqrFollowRange = Square(p.SpitterFollowRange),
              .cooldown = p.SpitterAttackCooldown,
              .windUp = ZombieInfo::kSpitWindUp,
              .windUpClip = ZombieInfo::ZOMBIE_SPIT_ANIM_ID,
              .recovery = 0.3f,
              .idleFade = 0.4f};
    m_coldBreath = {.sqrAttackRange = Square(p.BossFrozenAttackRange),
                    .sqrFollowRange = Square(p.BossFrozenFollowRange),
                    .cooldown = p.BossFrozenAttackCooldown,
                    .windUp = ZombieInfo::kColdBreathWindUp,
                    .windUpClip = ZombieInfo::ZOMBIE_SCREAM_ANIM_ID,
                    .recovery = 1.3f,
                    .idleFade = 0.3f};
}

void CrowdStep::Advance(ZombieInfo& zombie) const {
    // A stunned zombie skips the whole step, the freeze at the end included.
    if (!zombie.TryUnStun(kStep)) return;

    Object& object = *zombie.ZombieObject;
    Vec3 toTarget = kZero;
    if (const Object* target = zombie.Target) toTarget = target->Position() - object.Position();
    // The refresh gets the squared distance to the present target, or 0 without one. A true result
    // means that the offset is out of date, and there must be a target then, as it is used
    // unchecked.
    if (zombie.RefreshTarget(SqrLength(toTarget))) toTarget = zombie.Target->Position() - object.Position();

    switch (zombie.ZombieState) {
        case State::NONE: break;
        case State::IDLE: zombie.Body->Sleep(); break;
        case State::RUN: Run(zombie, object, SMathUtils::FastNormalized(toTarget)); break;
        case State::ATTACK: AttackBarricade(zombie); break;
        case State::FEAST:
        case State::VICTORY: Celebrate(zombie); break;
        case State::SPIT:
            if (Aim(zombie, m_spit)) SpecialAttacks::Spit(m_crowd, zombie, m_playerPosition);
            break;
        case State::COLD_BREATHE:
            if (Aim(zombie, m_coldBreath)) SpecialAttacks::BreatheCold(m_crowd, zombie);
            break;
    }
    // Kept after the switch, so that nothing it does to the body is overwritten by the velocity
    // set in Run.
    zombie.ApplyFreeze(kStep);
}

void CrowdStep::Run(ZombieInfo& zombie, Object& object, Vec3 direction) const {
    zombie.Body->SetVelocity(direction * zombie.Speed);
    // Must follow SetVelocity, which would wipe out the knockback.
    zombie.ApplyKnockbackToVelocity();
    Turn(object, direction, kRunTurn);
    if (m_isPlayerDead) return Gloat(zombie);

    // Despite its name this counts up, in Gloat, and starts over whenever a zombie runs while the
    // player lives.
    zombie.TimeUntilScream = 0;
    if (zombie.ZombieType == EZombieType::SPITTER || zombie.ZombieType == EZombieType::BOSS_SPITTER) {
        if (zombie.SqrDistanceToPlayer < m_spit.sqrAttackRange) zombie.ChangeState(State::SPIT);
    } else if (zombie.ZombieType == EZombieType::BOSS_FROZEN) {
        if (zombie.SqrDistanceToPlayer < m_coldBreath.sqrAttackRange) zombie.ChangeState(State::COLD_BREATHE);
    }
}

void CrowdStep::Gloat(ZombieInfo& zombie) const {
    if (zombie.SqrDistanceToPlayer < kSqrFeastRange) {
        zombie.ChangeState(State::FEAST);
    } else {
        zombie.TimeUntilScream += zombie.SqrDistanceToPlayer < kSqrGloatRange ? kStep : kStep / 2;
    }
    // With a RandomValue of 0.5 the limit is 3 seconds: a zombie within 8 units gets there in 3,
    // one farther off in 6. The random share keeps the crowd from cheering all at once.
    if (zombie.TimeUntilScream > kShortestGloatDelay * (1 + zombie.RandomValue)) zombie.ChangeState(State::VICTORY);
}

void CrowdStep::Celebrate(ZombieInfo& zombie) const {
    if (!m_isPlayerDead) {
        zombie.TimeUntilScream = 0;
        return zombie.ChangeState(State::RUN);
    }
    zombie.Body->Sleep();
    // FEAST ends when the figure pauses; VICTORY lasts until the player is alive again.
    if (zombie.ZombieState == State::FEAST && zombie.Figure->IsPaused()) zombie.ChangeState(State::VICTORY);
}

// Returns true in the one step in which the attack goes off. With a cooldown of 5, a recovery of
// 0.3 and a wind-up of 1, the idle clip starts at 4.7, the wind-up at 1 and the attack at 0.
bool CrowdStep::Aim(ZombieInfo& zombie, const RangedAttack& attack) const {
    zombie.Body->Sleep();
    Turn(*zombie.ZombieObject, m_playerPosition - zombie.Position(), kAimTurn);
    // Starting is judged by the attack range and giving up by the follow range, so with a larger
    // follow range a zombie does not flip between states at the edge. The cooldown keeps its value
    // for the next time.
    if (m_isPlayerDead || zombie.SqrDistanceToPlayer > attack.sqrFollowRange) {
        zombie.ChangeState(State::RUN);
        return false;
    }

    float& cooldown = zombie.SpecialAttackCooldown;
    cooldown -= kStep;
    if (cooldown <= 0) {
        cooldown = attack.cooldown;
        return true;
    }
    CrowdFigure& figure = *zombie.Figure;
    if (cooldown <= attack.windUp) {
        // Once the clip is playing the cooldown must be left to run. Setting it back in each step
        // would put the attack off forever.
        if (figure.CurrentClip() == attack.windUpClip) return false;
        // Gives the clip its full time: a zombie that begins with 0.5 left of a wind-up of 1 goes
        // back to 1.
        cooldown = attack.windUp;
        figure.CrossFade(attack.windUpClip, kWindUpFade);
    } else if (cooldown <= attack.cooldown - attack.recovery &&
               figure.CurrentClip() != ZombieInfo::ZOMBIE_IDLE_ANIM_ID) {
        figure.CrossFade(ZombieInfo::ZOMBIE_IDLE_ANIM_ID, attack.idleFade);
    }
    return false;
}

}  // namespace game
