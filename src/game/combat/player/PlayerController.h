#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/formula/Formula.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/events/TokenStack.h"
#include "framework/core/states/GameState.h"
#include "framework/core/time/SlowmoManager.h"
#include "framework/core/transitions/ScreenTransitionDefinition.h"
#include "game/combat/crowd/IZombieKiller.h"
#include "game/combat/health/IHealthEntity.h"
#include "game/combat/skins/PlayerSkinType.h"
#include "game/combat/weapons/IWeaponWielder.h"
#include "game/combat/weapons/WeaponBase.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/world/upgrades/UpgradeType.h"

namespace engine {
class Animator;
class CharacterController;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace VeskLib {
class CameraHandler;
class CameraShakeProfile;
}  // namespace VeskLib

namespace game {

class HealthBar;
class KillZone;
class MoneyFX;
class PlayerMovement;
class Room;
class Section;
class Tank;
class Waypoint;
class WeaponHolder;
class WorldLevel;

/// The player's character: it steers by the joystick, picks its own targets and fires by itself. A singleton in the
/// game scene. Its weapon, stats and health are there from its first frame.
///
/// Each section below has a source file of its own.
class PlayerController : public engine::Component,
                         public engine::TriggerListener,
                         public IWeaponWielder,
                         public IZombieKiller,
                         public IHealthEntity {
public:
    static constexpr int kExecutionOrder = -100;  // after the world; before whatever follows the player or aims at it

    // Wiring, stats and place: PlayerController.cpp.

    void UpdateMaxSpeed();
    void ResetHealth();
    void RefreshGunStats();
    float GetBulletDamage() const { return m_fireDamage; }
    float GetCurrentSpeed() const;

    void Teleport(engine::Vec3 position);
    void MoveTo(engine::Vec3 position, std::function<void()> onArrived = {});
    /// Goes there, and will respawn there.
    void SetupNewSpawn(engine::Vec3 position);
    void SetColliderEnabled(bool enabled);
    /// In the room entered last; empty when it has none. Throws when the player is in no room.
    engine::Ref<Waypoint> ClosestWaypoint() const;
    void OnUnlockSection(Section& section) { OnSectionUnlocked(section); }

    PlayerMovement& Movement() const { return *m_playerMovement; }
    engine::Ref<game::MoneyFX> MoneyFX() const { return m_moneyFX; }
    engine::Ref<engine::Animator> Animator() const { return m_animator; }
    engine::Ref<engine::Object> CharacterVisual() const { return m_characterVisual; }

    /// While held, the player neither moves, fires nor turns towards targets.
    VeskLib::TokenStack PreventMove;
    /// While held, the player neither fires nor turns towards targets.
    VeskLib::TokenStack PreventShoot;
    /// As of the player's last update.
    engine::Vec3 CurrentPosition{0};
    /// In order of entry.
    std::vector<engine::Ref<Room>> CurrentRooms;
    engine::Event<Section&> OnSectionUnlocked;

    // Targets and facing: PlayerTargeting.cpp.

    /// The nearest zombie in range and in sight.
    engine::Ref<ZombieInfo> CurrentInfo() const { return m_currentInfo; }
    /// The nearest few, nearest first.
    const std::vector<engine::Ref<ZombieInfo>>& RaycastedZombiesInRange() const { return m_raycastedZombiesInRange; }
    void SetTargetRotation(engine::Quat rotation) { m_targetRot = rotation; }
    void OverrideRotation(engine::Vec3 forward) { m_overrideRotation = forward; }
    void ResetRotationOverride() { m_overrideRotation.reset(); }

    // The weapon in hand: PlayerWeapon.cpp.

    /// `SwitchToWeapon`, announced by `OnSwitchWeapon`.
    void RequestSwitch(WeaponType type);
    void RequestSwitch(const WeaponHolder& holder);
    /// Saves the choice at once; the old weapon shrinks away before the new one appears.
    void SwitchToWeapon(WeaponType type);
    void SpawnWeapon(WeaponType type);
    engine::Ref<WeaponBase> CurrentWeapon() const { return m_currentWeapon; }
    WeaponAnimationType CurrentWeaponAnimType() const { return m_currentWeaponAnimType; }
    void OnWeaponAnimHit();
    void OnWeaponAnimCheckNeedHit();
    void OnWeaponAnimPlayFX();

    engine::Vec3 GetPosition() const override { return Position(); }
    engine::Quat GetRotation() const override;
    engine::Ref<engine::Animator> GetAnimator() const override { return m_animator; }
    engine::Ref<engine::Object> GetAnchor() const override { return m_characterVisual; }
    float GetFireRate() const override { return m_fireRate; }
    engine::Ref<ZombieInfo> GetNextTarget() const override;
    void OnKillZombie(ZombieInfo& zombie) override;

    /// The old type and the new.
    engine::Event<WeaponType, WeaponType> OnSwitchWeapon;

    // Health, shield, death and revival: PlayerHealth.cpp.

    void TakeDamage(float amount);
    void Die();
    void TriggerImmortalityFrame();
    /// The shield takes the next hit.
    void ApplyShield();
    void DestroyShield();
    void Respawn(bool teleport);
    /// Stands up on the spot, with a shock wave. The caller changes the game's state.
    void Revive();
    engine::Ref<game::HealthBar> HealthBar() const { return m_healthBar; }

    float GetHealthPercent() const override { return engine::Clamp01(Health / MaxHealth); }
    engine::Vec3 GetHealthBarPosition() const override;
    int GetHealthSegmentToDisplay() const override { return engine::RoundToInt(MaxHealth); }

    float Health = 1;
    float MaxHealth = 1;
    /// Never set in the bonus arena.
    bool IsDead = false;
    bool IsShielded = false;
    /// While held, hits are ignored.
    VeskLib::TokenStack IsImmortal;
    /// With the health that is left.
    engine::Event<float> OnDamageTaken;
    engine::Event<> OnDeath;
    engine::Event<bool> OnShieldChanged;

    // The tank: PlayerTank.cpp.

    void EquipTank();
    void DisableTank();
    /// From the moment it starts to fall.
    bool IsTankEquipped() const { return m_isTankEquipped; }

    engine::Ref<engine::Animator> TankAnimator;
    /// When the tank has landed, and when it is gone.
    engine::Event<> OnTankEquipped, OnTankDisabled;

    // The flight to the next world: PlayerHelicopter.cpp.

    void StartExitWorldAnimation();
    /// From then until the next world stands.
    bool IsLeavingWorld() const { return m_isLeavingWorld; }
    void GoToNextWorldFromWorldRecapScreen();
    void OnHelicopterAttached();
    void OnHelicopterDeparted();
    void OnHelicopterDetached();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnUpgrade(EUpgradeType type);
    void OnPlayerSkinChanged(EPlayerSkinType skin);
    void OnLoadNewWorld(engine::Ref<WorldLevel> world);
    void FollowParameters();
    void FollowJoystick();

    void ScanForTargets();
    void GatherZombiesInRange(engine::Vec3 eye);
    void PickVisibleTargets(engine::Vec3 eye);
    bool IsLineBlocked(engine::Vec3 from, engine::Vec3 to) const;
    void ChooseFacing();
    void Turn();

    void SpawnSavedWeapon();
    void ReadyWeapon();
    void FireAutomatically();
    bool IsCloseCall(const ZombieInfo& killed) const;
    void RebindAnimator();

    engine::Routine Blink();
    void OnLobbyEnter(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    void OnVictory(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    void AttachHealthBar();
    void ReturnHealthBar();

    void OnTankLanded();

    engine::Routine BoardHelicopter();
    engine::Routine SeeHelicopterOff();
    void ShowWorldRecap();
    engine::Routine UnblockAfterTransition();
    void SwitchWorld();
    void FlyIn();
    void SpawnHelicopter();
    void TakeVisualBack();

    engine::Ref<VeskLib::CameraHandler> m_cameraHandler;
    engine::Ref<engine::Object> m_characterVisual;  // what turns
    engine::Ref<engine::Object> m_weaponLeftTransform;
    engine::Ref<engine::Object> m_weaponRightTransform;
    float m_rotationSpeed = 10;  // share of the remaining turn, a second
    float m_meleeRotationSpeed = 10;
    float m_tankRotationSpeed = 10;
    engine::Ref<game::MoneyFX> m_moneyFX;
    engine::LayerMask m_bulletObstacleMask;
    engine::Ref<VeskLib::CameraShakeProfile> m_reviveExplosionCameraShakeProfile;
    std::string m_reviveExplosionSound;
    engine::Ref<engine::ParticleSystem> m_reviveExplosionFX;
    engine::Ref<KillZone> m_reviveKillZone;
    std::string m_playerHitSound;
    engine::Ref<engine::Object> m_shield;
    std::string m_shieldOnSound;
    std::string m_shieldOffSound;
    engine::Ref<Tank> m_tankTemplate;
    engine::Ref<VeskLib::CameraShakeProfile> m_tankFallCameraShakeProfile;
    VeskLib::ScreenTransitionDefinition m_enterHelicoWorldTransition;
    VeskLib::ScreenTransitionDefinition m_exitHelicoWorldTransition;
    VeskLib::SlowMoParameters m_lastKillSlowmo;

    engine::Ref<PlayerMovement> m_playerMovement;
    engine::Ref<engine::CharacterController> m_characterController;
    engine::Ref<engine::Object> m_camera;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Renderer> m_renderer;
    engine::Vec3 m_spawnPosition{0};
    engine::Formula m_damageValueFormula, m_fireRateValueFormula;
    engine::Formula m_healthValueFormula, m_speedValueFormula;

    engine::Ref<ZombieInfo> m_currentInfo;
    std::vector<ZombieInfo*> m_zombiesInRange;  // this and the next are good for one frame
    std::vector<engine::Ref<ZombieInfo>> m_raycastedZombiesInRange;
    std::vector<ZombieInfo*> m_closeKamikaze;
    engine::Quat m_targetRot = engine::kNoRotation;
    std::optional<engine::Vec3> m_overrideRotation;

    engine::Ref<WeaponBase> m_currentWeapon;
    WeaponAnimationType m_currentWeaponAnimType = WeaponAnimationType::TWO_HANDED_GUN;
    float m_fireRate = 1;  // shots a second, before the weapon's factor
    float m_fireDamage = 0;
    float m_shootCooldown = 0;  // seconds; below zero it counts the time owed
    float m_shootVibrationCooldown = 0;

    double m_immortalityEndTime = 0;  // game time
    engine::Ref<game::HealthBar> m_healthBar;
    engine::Ref<engine::Renderer> m_shieldRenderer;
    engine::Vec3 m_shieldBaseScale{1};
    engine::Tween m_shieldTween;

    engine::Ref<Tank> m_tankInstance;
    engine::Tween m_tankTween;  // its fall, or its going
    bool m_isTankEquipped = false;
    bool m_weaponSpawnedDuringTank = false;

    engine::Ref<engine::Object> m_endWorldHelicopter;
    bool m_isLeavingWorld = false;

    DESCRIBE(PlayerController, (), m_cameraHandler, m_characterVisual, m_weaponLeftTransform, m_weaponRightTransform,
             m_rotationSpeed, m_meleeRotationSpeed, m_tankRotationSpeed, m_moneyFX, m_bulletObstacleMask,
             m_reviveExplosionCameraShakeProfile, m_reviveExplosionSound, m_reviveExplosionFX, m_reviveKillZone,
             m_playerHitSound, m_shield, m_shieldOnSound, m_shieldOffSound, m_tankTemplate,
             m_tankFallCameraShakeProfile, m_enterHelicoWorldTransition, m_exitHelicoWorldTransition, m_lastKillSlowmo)
};

}  // namespace game
