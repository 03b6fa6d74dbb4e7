#pragma once

#include <limits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Object.h"
#include "game/combat/crowd/IZombieKiller.h"
#include "game/combat/crowd/ZombieType.h"
#include "game/combat/health/IHealthEntity.h"

namespace engine {
class CrowdFigure;
class Renderer;
class RigidBody;
class SphereCollider;
}  // namespace engine

namespace game {

class Barricade;
class Room;
class Waypoint;

/// The record of one zombie, and the rules that every source of damage shares. The crowd owns it.
///
/// Keep one as `engine::Ref<ZombieInfo>`. When the zombie leaves the crowd its object goes back to the pool, but the
/// record stays readable, with the pose it last had, for `ZombieRoster::kLingerSeconds`; then handles read as empty.
/// Such a record is `IsDead` and `WillDie`, and ignores all that is done to it. `ZombieInfo::IsAlive(handle)` covers
/// both cases.
class ZombieInfo final : public engine::Tracked, public IHealthEntity, public IZombieKiller {
public:
    enum class EZombieState { NONE, IDLE, RUN, ATTACK, FEAST, VICTORY, SPIT, COLD_BREATHE };
    enum class ETargetType { WAYPOINT, PLAYER };

    static constexpr int PLAYER_LAYER = 7;
    /// The order of the clips in every zombie rig.
    static constexpr int ZOMBIE_SPIT_ANIM_ID = 0;
    static constexpr int ZOMBIE_SCREAM_ANIM_ID = 1;
    static constexpr int ZOMBIE_RUN_ANIM_ID = 2;
    static constexpr int ZOMBIE_IDLE_ANIM_ID = 3;
    static constexpr int ZOMBIE_FEAST_ANIM_ID = 4;
    static constexpr int ZOMBIE_ATTACK_ANIM_ID = 5;
    /// Seconds from the start of the clip to the shot.
    static constexpr float kSpitWindUp = 1;
    static constexpr float kColdBreathWindUp = 0.7f;

    /// The object needs a `RigidBody` and a `SphereCollider`, and a `CrowdFigure` to be animated.
    ZombieInfo(engine::Object& object, EZombieType type);
    ZombieInfo(const ZombieInfo&) = delete;

    static bool IsAlive(const ZombieInfo* zombie) { return zombie && !zombie->IsDead; }

    /// The arguments are the level's base values; the kind's factors are applied here.
    void Init(float health, float attack, float coins);
    void SimulationInit(float health);

    /// Read the pose through these: `ZombieObject` is empty once the zombie has left the crowd.
    engine::Vec3 Position() const {
        const engine::Object* object = ZombieObject.Get();
        return object ? object->Position() : m_lastPosition;
    }
    engine::Quat Rotation() const;
    engine::Vec3 Scale() const;

    /// Reserves damage when a shot is launched, so that no more is wasted on a doomed zombie.
    void ShotLaunched(float damage);
    /// Credits the reserved damage when it lands: a doomed zombie dies here. Without a killer the kill still counts.
    void Hit(IZombieKiller* killer);
    /// Both steps at once, for what hurts on contact. Answers whether this killed it.
    bool Hurt(float damage, IZombieKiller* killer);

    void Stun(float duration) { StunTimer = duration; }
    /// Replaces the pending knockback; `strength` is in multiples of the zombie's speed.
    void AddKnockbackForce(engine::Vec3 direction, float strength);
    float FreezePercentage() const { return m_freezePercentage; }
    void SetFreezePercentage(float percentage) { m_freezePercentage = engine::Clamp01(percentage); }

    void ChangeState(EZombieState state);
    /// These three answer whether the target changed.
    bool SetWaypoint(Waypoint* waypoint);
    bool RefreshTarget();
    bool RefreshTarget(float sqrDistanceToTarget);

    /// The parts of the crowd's step.
    void AdjustColliderRadius();
    bool CheckForSafetyDespawn(float deltaTime);
    /// Answers whether it may move.
    bool TryUnStun(float deltaTime);
    void ApplyKnockbackToVelocity();
    void ApplyFreeze(float deltaTime);
    /// Removes its health bar.
    void OnDespawn();
    /// For the roster: lets go of the object, which may be another zombie's from now on.
    void Detach();

    static bool IsBossZombieType(EZombieType type);
    static float GetCoinFactor(EZombieType type);
    static float GetGemsReward(EZombieType type);
    bool IsBossZombieType() const { return IsBossZombieType(ZombieType); }
    float GetHealthFactor() const;
    float GetSpeedFactor() const;
    engine::Color GetColor() const;
    float GetBarricadeDamage() const;

    float GetHealthPercent() const override { return MaxHealth > 0 ? Health / MaxHealth : 0; }
    engine::Vec3 GetHealthBarPosition() const override;
    int GetHealthSegmentToDisplay() const override { return engine::RoundToInt(MaxHealth); }
    void OnKillZombie(ZombieInfo&) override {}

    // What every step and every search reads comes first, to share cache lines.
    engine::Ref<engine::Object> ZombieObject;
    bool WillDie = false;  ///< The reserved damage kills it.
    bool IsDead = false;
    bool IsFakeZombie = false;  ///< Scripted or simulated: the crowd doesn't move it, and its death doesn't count.
    bool IsPlayerPathDirty = false;
    bool PreventHealthBar = false;
    EZombieType ZombieType;
    EZombieState ZombieState = EZombieState::NONE;
    float SqrDistanceToPlayer = std::numeric_limits<float>::max();
    float Speed = 0;
    float StunTimer = 0;
    float TimeUntilScream = 0;
    float AttackCooldown = 0;
    engine::Ref<engine::RigidBody> Body;
    engine::Ref<engine::Object> Target;
    engine::Ref<Waypoint> CurrentTargetWaypoint;
    engine::Ref<game::Barricade> Barricade;
    /// One entry for each room box that it is inside, the latest last.
    std::vector<engine::Ref<Room>> CurrentRooms;

    engine::Ref<engine::SphereCollider> Collider;
    engine::Ref<engine::CrowdFigure> Figure;
    engine::Ref<engine::Renderer> FallbackRenderer;
    ETargetType TargetType = ETargetType::WAYPOINT;
    engine::Color Color = engine::kWhite;
    float Level = 0;
    float Health = 0;
    float MaxHealth = 0;
    float AttackDamage = 0;
    float Coins = 0;
    float Gems = 0;
    float RandomValue = 0;
    /// The health that its bar shows, and the speed at which that slides.
    float LastHealth = 0;
    float HealthVelocity = 0;
    float SpecialAttackCooldown = 0;
    int SpecialAttackOccurence = 0;

private:
    void PrepareBody();
    void Tint(engine::Color color);
    void Flash();
    void OnStateChanged();
    void Pose(int clip, bool kinematic, float fadeSeconds);
    void RefreshPlaySpeed();
    bool FollowPath(float sqrDistanceToTarget);
    bool PlanPath();
    void Die(IZombieKiller* killer);
    void PayReward(bool inBonusLevel);

    engine::Vec3 m_knockbackForce = engine::kZero;
    float m_freezePercentage = 0;
    bool m_isInPlayerRoom = false;
    bool m_isHealthBarSpawned = false;
    float m_unfreezeDurationFactor = 0;
    float m_baseSphereColliderRadius = 0;
    float m_safetyDespawnTimer = 0;
    std::size_t m_waypointPathIndex = 0;
    std::vector<engine::Ref<Waypoint>> m_currentPath;
    engine::Vec3 m_lastPosition = engine::kZero;
    engine::Quat m_lastRotation = engine::kNoRotation;
    engine::Vec3 m_lastScale = engine::kOne;
};

}  // namespace game
