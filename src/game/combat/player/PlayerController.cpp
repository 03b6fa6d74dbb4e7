/*
 * Sets the player up, works out its stats, drives its frame and keeps the list of rooms it stands
 * in. Awake finds the components and builds the formulas that Start then evaluates, so that order
 * must hold. Speed, maximum health and gun stats are computed afresh from upgrade levels and skin
 * when either changes. Update turns the joystick into a push for PlayerMovement, which does the
 * moving in its own update. Trigger callbacks fill the room list, and methods that relocate the
 * player clear it.
 */
#include "game/combat/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "framework/core/camera/VCameraManager.h"
#include "framework/core/input/VirtualJoystick.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/CameraPan.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/world/hub/GameLogic.h"
#include "game/world/navigation/Room.h"
#include "game/world/navigation/Waypoint.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "game/world/worlds/WorldLevel.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {

constexpr float kSmallestScale = 0.01f;
constexpr float kReviveEffectSizePerRange = 2.5f;
constexpr float kStickResponse = 0.25f;  // an exponent: a light push already gives most of the speed

float AtUpgradeLevel(const Formula& formula, EUpgradeType type) {
    return formula.Evaluate({{"level", Get<UpgradeSystem>()->GetUpgradeLevel(type)}});
}

}  // namespace

void PlayerController::Awake() {
    InitSingleton(this);
    m_characterController = Owner().GetComponent<CharacterController>();
    m_playerMovement = Owner().GetComponent<PlayerMovement>();
    Get<GameLogic>()->Player = this;
    m_animator = m_characterVisual->GetComponentInChildren<engine::Animator>();
    m_renderer = m_characterVisual->GetComponentInChildren<Model>();
    // Until SetupNewSpawn replaces it, the place in the scene is also the respawn point.
    CurrentPosition = m_spawnPosition = Position();

    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, &PlayerController::OnLobbyEnter});
    GameStateManager()->RegisterOnEnterState(EGameState::VICTORY, {this, &PlayerController::OnVictory});
    Get<WorldManager>()->OnLoadNewWorld.Add({this, &PlayerController::OnLoadNewWorld});
    FollowParameters();

    m_shieldRenderer = m_shield->GetComponent<Renderer>();
    m_shieldBaseScale = m_shield->LocalScale();
    m_shield->SetActive(false);
}

void PlayerController::FollowParameters() {
    auto& parameters = GameParameters();
    m_damageValueFormula = parameters.DamageUpgradeValueFormula.ToFormula();
    m_fireRateValueFormula = parameters.FireRateUpgradeValueFormula.ToFormula();
    m_healthValueFormula = parameters.HealthUpgradeValueFormula.ToFormula();
    m_speedValueFormula = parameters.SpeedUpgradeValueFormula.ToFormula();
    // Set once, here: a range of 4 gives a size of 10.
    m_reviveExplosionFX->size = parameters.ReviveExplosionRange * kReviveEffectSizePerRange;
    parameters.PlayerScale.OnChangedWithCall(
        this, [this](float scale) { Owner().SetLocalScale(Vec3(std::max(scale, kSmallestScale))); });
    // Only changes are handled here, since Start attaches the first bar itself.
    parameters.DisplayPlayerHealthBar.OnChanged.Add(
        this, [this](bool shown) { shown ? AttachHealthBar() : ReturnHealthBar(); });
}

void PlayerController::Start() {
    SpawnSavedWeapon();
    m_camera = &Camera::Main()->Owner();
    UpdateMaxSpeed();
    // Comes before AttachHealthBar, so that the bar joins an entity whose health is no longer the
    // initial 1.
    ResetHealth();
    Get<VeskLib::VCameraManager>()->SetStartCameraHandler(m_cameraHandler);
    Get<UpgradeSystem>()->OnUpgrade.Add(this, &PlayerController::OnUpgrade);
    RefreshGunStats();
    AttachHealthBar();
    Get<PlayerSkin>()->OnPlayerSkinChanged.Add(this, &PlayerController::OnPlayerSkinChanged);
}

void PlayerController::Update() {
    // Refreshed even while the player is dead or the camera pans, as are the targets; steering,
    // firing and turning stop then.
    CurrentPosition = Position();
    ScanForTargets();
    if (IsDead || *CameraPan::ShouldPan) return;

    FollowJoystick();
    if (!m_isTankEquipped && !PreventShoot.HasToken()) FireAutomatically();
    ChooseFacing();
    Turn();
    CurrentPosition = Position();
}

void PlayerController::FollowJoystick() {
    const auto joystick = Get<VeskLib::VirtualJoystick>();
    // With no touch, Move isn't called, and PlayerMovement takes that as the sign to slow down.
    if (!joystick->IsJoyStickOriginSet()) return;
    const Vec2 stick = joystick->JoyStickInput();
    const Vec3 push = m_camera->Rotation() * Vec3(stick.x, 0, stick.y);
    // The camera's tilt gives the push a vertical part. Flattening and normalising keep only the
    // heading, while the length comes from the untouched push, so the tilt costs no speed. A push
    // of 0.1 gives 0.1^0.25, about 0.56, and a full push gives 1.
    const Vec3 walk = Normalized(Flat(push)) * std::pow(Length(push), kStickResponse);
    m_playerMovement->Move(walk.x, walk.z);
}

void PlayerController::UpdateMaxSpeed() {
    // Level 0 without the skin's factor: the reference that PlayerMovement divides by for
    // "SpeedMult".
    m_playerMovement->DefaultSpeed = m_speedValueFormula.Evaluate({{"level", 0}});
    m_playerMovement->MaxSpeed =
        AtUpgradeLevel(m_speedValueFormula, EUpgradeType::PLAYER_SPEED) * PlayerSkin::GetSpeedMultiplier();
}

// Fills health up as well as setting the maximum, so every call heals the player completely.
void PlayerController::ResetHealth() {
    Health = MaxHealth =
        AtUpgradeLevel(m_healthValueFormula, EUpgradeType::PLAYER_HEALTH) + float(PlayerSkin::GetAdditionalHealth());
}

void PlayerController::RefreshGunStats() {
    m_fireDamage = AtUpgradeLevel(m_damageValueFormula, EUpgradeType::DAMAGE) * PlayerSkin::GetDamageMultiplier();
    m_fireRate = AtUpgradeLevel(m_fireRateValueFormula, EUpgradeType::FIRE_RATE) * PlayerSkin::GetFireRateMultiplier();
}

void PlayerController::OnUpgrade(EUpgradeType type) {
    if (type == EUpgradeType::PLAYER_SPEED) UpdateMaxSpeed();
    if (type == EUpgradeType::PLAYER_HEALTH) ResetHealth();
    RefreshGunStats();
}

void PlayerController::OnPlayerSkinChanged(EPlayerSkinType) {
    RefreshGunStats();
    UpdateMaxSpeed();
    // In other states health stays as it is, because ResetHealth would also heal; the new skin's
    // bonus then counts from the next reset.
    if (GameStateManager()->State() == EGameState::LOBBY) ResetHealth();
}

float PlayerController::GetCurrentSpeed() const {
    return m_playerMovement->Speed();
}

// The controller is off while the position is set and ends up enabled, whatever it was before.
// CurrentPosition follows at once, so readers need not wait for the next Update.
void PlayerController::Teleport(Vec3 position) {
    m_characterController->SetEnabled(false);
    Owner().SetPosition(position);
    m_characterController->SetEnabled(true);
    CurrentPosition = position;
}

void PlayerController::MoveTo(Vec3 position, std::function<void()> onArrived) {
    m_playerMovement->MoveTo(position, std::move(onArrived));
}

void PlayerController::SetupNewSpawn(Vec3 position) {
    m_spawnPosition = position;
    CurrentRooms.clear();
    Teleport(position);
}

void PlayerController::OnLoadNewWorld(Ref<WorldLevel> world) {
    SetupNewSpawn(world->SpawnTransform()->Position());
}

void PlayerController::SetColliderEnabled(bool enabled) {
    m_playerMovement->SetColliderEnabled(enabled);
    if (!enabled) CurrentRooms.clear();
}

Ref<Waypoint> PlayerController::ClosestWaypoint() const {
    // With no rooms, size() - 1 wraps round to a huge index and at() throws.
    const auto& waypoints = CurrentRooms.at(CurrentRooms.size() - 1)->Waypoints();
    const auto closest = std::ranges::min_element(waypoints, {}, [this](const Ref<Waypoint>& waypoint) {
        return SqrDistance(waypoint->Position(), CurrentPosition);
    });
    return closest == waypoints.end() ? nullptr : *closest;
}

// Runs on entry and again while the player stays inside, so a list cleared by Respawn or
// SetupNewSpawn fills up without the player having to leave the room. The check for known rooms
// keeps entries unique and lets the crowd hear only of new ones.
void PlayerController::OnTriggerStay(Collider& other) {
    const auto isThere = [&](const Ref<Room>& room) { return room && &room->Owner() == &other.Owner(); };
    if (std::ranges::any_of(CurrentRooms, isThere)) return;
    const Ref<Room> room = other.Owner().GetComponent<Room>();
    if (!room) return;
    CurrentRooms.push_back(room);
    Get<CrowdController>()->OnPlayerChangeRoom();
}

void PlayerController::OnTriggerExit(Collider& other) {
    const Ref<Room> room = other.Owner().GetComponent<Room>();
    if (!room) return;
    std::erase(CurrentRooms, room);
    Get<CrowdController>()->OnPlayerChangeRoom();
}

}  // namespace game
