// A zombie's body, look and states. Its kinds, its way-finding and its death have files of their own.
#include "game/combat/crowd/ZombieInfo.h"

#include "engine/animation/CrowdFigure.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/SMathUtils.h"
#include "game/combat/health/InstancedHealthBar.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game {
namespace {

using namespace engine;

// Whatever its size, a zombie is the same ball to physics, so that a boss fits through doors.
constexpr float kWorldRadius = 0.35f;
constexpr float kWorldCenterHeight = 1;
// Those who have stopped over the dead player make room for more.
constexpr float kFeastRadius = 0.2f;
constexpr float kVictoryRadius = 0.1f;

constexpr float kFadeSeconds = 0.2f;
constexpr float kLongestVictoryFade = 0.3f;
constexpr int kRunStartFrames = 30;
// Seconds from the start of the attack clip to its blow.
constexpr float kFirstBlowDelay = 1.05f;

constexpr float kSafetySeconds = 10;
constexpr float kBossSafetySeconds = 20;
constexpr float kFreezeTintGain = 1.5f;

const PropertyId kLastDamageTime = "_LastDamageTime";

}  // namespace

ZombieInfo::ZombieInfo(Object& object, EZombieType type)
    : ZombieObject(&object),
      ZombieType(type),
      Body(object.GetComponent<RigidBody>()),
      Collider(object.GetComponent<SphereCollider>()),
      Figure(object.GetComponent<CrowdFigure>()) {
    // Only the first child is looked at, so in fallback mode the visible model has to be that one.
    if (MasterPoolReference::InFallbackMode() && !object.Children().empty()) {
        FallbackRenderer = object.Children().front()->GetComponent<Renderer>();
    }
}

void ZombieInfo::Init(float health, float attack, float coins) {
    // Must come first: entering a state below uses the collider radius that is worked out here.
    PrepareBody();
    if (Barricade) {
        // The waypoint is set before the change to RUN, because entering RUN refreshes the target.
        SetWaypoint(Barricade->OutsideWaypoint());
        IsPlayerPathDirty = true;
        ChangeState(EZombieState::RUN);
    }
    AttackDamage = attack;
    Health = MaxHealth = LastHealth = health * GetHealthFactor();
    // Scales what is already there, so the base speed must be set before this call, and a second
    // call would apply the factor twice.
    Speed *= GetSpeedFactor();
    Coins = GetCoinFactor(ZombieType) * coins;
    Gems = GetGemsReward(ZombieType);
}

// Takes the health as given, without the kind's factor, and leaves state, speed and rewards alone.
void ZombieInfo::SimulationInit(float health) {
    PrepareBody();
    IsFakeZombie = true;
    Health = MaxHealth = LastHealth = health;
}

void ZombieInfo::PrepareBody() {
    m_unfreezeDurationFactor = 1 / Shortcuts::GameParameters().UnfreezeMaxDuration;
    // Drawn before the tint below, which takes its shade from it.
    RandomValue = Random().Value();

    const Vec3 scale = Scale();
    // The collider is scaled with its object, so the scale is divided out: at a scale of 2 the
    // local radius is 0.175, and 0.35 in the world. No scale may be 0.
    m_baseSphereColliderRadius = kWorldRadius / scale.x;
    Collider->SetRadius(m_baseSphereColliderRadius);
    Collider->SetCenter(kUp * (kWorldCenterHeight / scale.y));
    Body->SetKinematic(false);
    Body->SetLocks(AxisLocks::HeightAndRotation);  // its last life may have ended in a stun

    Color = GetColor();
    // Clears what an earlier life left, and must precede the tint, which writes into the same
    // properties.
    if (FallbackRenderer) FallbackRenderer->Properties().Clear();
    Tint(Color);
    if (Figure) Figure->spawnTime = Time::Now();
}

Quat ZombieInfo::Rotation() const {
    return ZombieObject ? ZombieObject->Rotation() : m_lastRotation;
}

Vec3 ZombieInfo::Scale() const {
    return ZombieObject ? ZombieObject->LocalScale() : m_lastScale;
}

Vec3 ZombieInfo::GetHealthBarPosition() const {
    return Position() + kUp * (2 * Scale().y);
}

void ZombieInfo::Tint(engine::Color color) {
    // Each is a little paler or darker than its kind, so that a crowd reads as many bodies and not as one carpet.
    constexpr float kDarkest = -0.2f;
    constexpr float kPalest = 0.3f;
    // A value of 0 mixes in 20 % black, 0.4 changes nothing and 1 mixes in 30 % white. The value
    // is kept for life, so tinting again while it thaws doesn't make the shade flicker.
    const float paleness = std::lerp(kDarkest, kPalest, RandomValue);
    color = Lerp(color, paleness > 0 ? engine::kWhite : engine::kBlack, std::abs(paleness));
    if (Figure) Figure->color = color;
    if (FallbackRenderer) FallbackRenderer->Properties().SetColor(kMainColor, color);
}

void ZombieInfo::Flash() {
    if (Figure) Figure->lastDamageTime = Time::Now();
    if (FallbackRenderer) FallbackRenderer->Properties().SetFloat(kLastDamageTime, Time::Now());
}

void ZombieInfo::ChangeState(EZombieState state) {
    // Asking for the present state again does nothing, so a caller may ask at each step without
    // restarting clip or cooldown. A zombie without a body stays in its state.
    if (state == ZombieState || !Body) return;
    ZombieState = state;
    OnStateChanged();
}

void ZombieInfo::OnStateChanged() {
    // Needs the new state already stored, since running has a play speed of its own.
    RefreshPlaySpeed();
    switch (ZombieState) {
        case EZombieState::NONE: break;
        case EZombieState::IDLE: Pose(ZOMBIE_IDLE_ANIM_ID, true, kFadeSeconds); break;
        case EZombieState::RUN:
            // Undoes the smaller radius of FEAST or VICTORY, which would otherwise last into the
            // run.
            Collider->SetRadius(m_baseSphereColliderRadius);
            Pose(ZOMBIE_RUN_ANIM_ID, false, kFadeSeconds);
            // A random start keeps a crowd from running in step.
            if (Figure) Figure->SetFrame(static_cast<float>(Random().Range(0, kRunStartFrames)));
            RefreshTarget();
            break;
        case EZombieState::ATTACK:
            Collider->SetRadius(m_baseSphereColliderRadius);
            Pose(ZOMBIE_ATTACK_ANIM_ID, false, kFadeSeconds);
            AttackCooldown = kFirstBlowDelay;
            break;
        case EZombieState::FEAST:
            Collider->SetRadius(kFeastRadius);
            Pose(ZOMBIE_FEAST_ANIM_ID, true, kFadeSeconds);
            break;
        case EZombieState::VICTORY:
            Collider->SetRadius(kVictoryRadius);
            Pose(ZOMBIE_SCREAM_ANIM_ID, true, Random().Range(kFadeSeconds, kLongestVictoryFade));
            break;
        case EZombieState::SPIT:
            Pose(ZOMBIE_SPIT_ANIM_ID, true, kFadeSeconds);
            // The cooldown first serves as the wind-up, so that the shot fits the clip. The cold
            // breath does the same.
            SpecialAttackCooldown = kSpitWindUp;
            break;
        case EZombieState::COLD_BREATHE:
            Pose(ZOMBIE_SCREAM_ANIM_ID, true, kFadeSeconds);
            SpecialAttackCooldown = kColdBreathWindUp;
            break;
    }
}

// Running and attacking zombies are posed non-kinematic, so physics moves and pushes them; the
// standing states are kinematic and hold their place.
void ZombieInfo::Pose(int clip, bool kinematic, float fadeSeconds) {
    Body->SetKinematic(kinematic);
    if (Figure) Figure->CrossFade(clip, fadeSeconds);
}

void ZombieInfo::RefreshPlaySpeed() {
    // A runner with a speed factor of 1.5 that is 0.4 frozen plays at 0.9, in other states at 0.6.
    // Frozen in full, the figure stands still.
    if (Figure) Figure->SetSpeed((ZombieState == EZombieState::RUN ? GetSpeedFactor() : 1) * (1 - m_freezePercentage));
}

void ZombieInfo::AdjustColliderRadius() {
    if (!Body) return;
    constexpr float kStuckSqrSpeedShare = 0.2f;
    // Compares squares, so 0.2 means slower than about 45 % of its speed. One that is after the
    // player doesn't count as stuck.
    const bool isStuck =
        TargetType != ETargetType::PLAYER && SqrLength(Body->Velocity()) < kStuckSqrSpeedShare * Speed * Speed;
    const float goal = isStuck ? m_baseSphereColliderRadius / 2 : m_baseSphereColliderRadius;
    // Goes half of the way at each call: at a scale of 1 from 0.35 to 0.2625, then to about 0.219,
    // towards 0.175. A zombie that is stuck can so squeeze past others, and grows back gradually.
    Collider->SetRadius(Lerp(Collider->Radius(), goal, 0.5f));
}

bool ZombieInfo::CheckForSafetyDespawn(float deltaTime) {
    // Being in a room or attacking just pauses the count; the time gathered before is kept.
    if (!CurrentRooms.empty() || ZombieState == EZombieState::ATTACK) return false;
    m_safetyDespawnTimer += deltaTime;
    return m_safetyDespawnTimer >= (IsBossZombieType() ? kBossSafetySeconds : kSafetySeconds);
}

bool ZombieInfo::TryUnStun(float deltaTime) {
    // Judged before the timer is lowered, so the step in which it runs out still counts as
    // stunned, and the locks open at the next one.
    const bool isFree = StunTimer <= 0;
    if (!isFree) StunTimer -= deltaTime;
    if (RigidBody* body = Body) body->SetLocks(isFree ? AxisLocks::HeightAndRotation : AxisLocks::All);
    return isFree;
}

void ZombieInfo::AddKnockbackForce(Vec3 direction, float strength) {
    // Height is dropped, so nothing is thrown upwards. A strength of 3 at a speed of 2 gives a
    // push of about 6, and a zero direction gives none.
    m_knockbackForce = SMathUtils::FastNormalized(Flat(direction)) * strength * Speed;
}

void ZombieInfo::ApplyKnockbackToVelocity() {
    if (m_knockbackForce == kZero || !Body) return;
    Body->SetVelocity(Body->Velocity() + m_knockbackForce);
    // Cleared at once, so each push is added to the velocity a single time.
    m_knockbackForce = kZero;
}

void ZombieInfo::ApplyFreeze(float deltaTime) {
    if (m_freezePercentage <= 0 || !Body) return;
    Body->SetVelocity(Body->Velocity() * (1 - m_freezePercentage));
    RefreshPlaySpeed();
    // Mixed from the kind's own colour and not from the present tint, so the steps don't add up. A
    // freeze of 0.4 goes 0.6 of the way to the freeze colour.
    Tint(Lerp(Color, Shortcuts::GameParameters().ZombieFreezeColor.Value(), kFreezeTintGain * m_freezePercentage));
    // Lowered last, so this step still feels the old value. With a longest duration of 4 seconds
    // it loses 0.25 a second, and a freeze of 0.5 is gone after 2.
    m_freezePercentage = std::max(m_freezePercentage - m_unfreezeDurationFactor * deltaTime, 0.0f);
}

void ZombieInfo::OnDespawn() {
    // Reads and clears the flag in one go, so a second call, such as that from `Detach`, does
    // nothing.
    if (!std::exchange(m_isHealthBarSpawned, false)) return;
    if (const auto bars = Shortcuts::Get<InstancedHealthBar>()) bars->UnregisterHealthBar(*this);
}

void ZombieInfo::Detach() {
    // The bar and the pose come first, while the object can still be read; after it is let go, the
    // position getters return these copies.
    OnDespawn();
    m_lastPosition = Position();
    m_lastRotation = Rotation();
    m_lastScale = Scale();
    // Makes later damage return early. The empty body below does the same for state changes,
    // collider adjustment, knockback and freezing.
    IsDead = WillDie = true;
    ZombieObject = nullptr;
    Body = nullptr;
    Collider = nullptr;
    Figure = nullptr;
    FallbackRenderer = nullptr;
}

}  // namespace game
