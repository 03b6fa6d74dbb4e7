/*
 * Takes the player from one end of a lift to the other. The trigger starts a walk onto the
 * platform, Descend sinks it and covers the screen, TeleportPlayer moves the player to the
 * partner, and after the rise the player walks out. The end that was entered runs the whole ride
 * and holds m_playerInElevator; the partner only lends its door, trigger and platform. The tokens
 * on the player are keyed to the running end, so each way out of a ride has to pass through
 * ReleasePlayer.
 */
#include "game/world/elevator/Elevator.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "framework/core/time/BehaviourExt.h"
#include "framework/core/transitions/ScreenTransitionHandler.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/elevator/ElevatorTrigger.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {

constexpr int OBSTACLE_LAYER = 12;
constexpr int ZOMBIE_OBSTACLE_LAYER = 21;
constexpr Vec3 kOpenDoor{0, -3, 0};
constexpr float kDoorSeconds = 0.5f;
constexpr int kHeightAxis = 1;
constexpr float kSunkHeight = -2;
constexpr float kTravelSeconds = 1;
constexpr float kExitDelay = 0.15f;
constexpr float kExitDistance = 2.5f;

bool InLobby() {
    return GameStateManager()->State() == EGameState::LOBBY;
}

Tween Sink(Object& object) {
    return Tweens::MoveAxis(object, kHeightAxis, kSunkHeight, kTravelSeconds);
}

Tween Rise(Object& object) {
    // Ends at height 0, not where the object stood before, so platforms have to rest at that
    // height.
    return Tweens::MoveAxis(object, kHeightAxis, 0, kTravelSeconds).From(kSunkHeight);
}

}  // namespace

void Elevator::Awake() {
    // The screen may be covered after this end is destroyed or the ride cancelled, so both are
    // checked before the player is touched.
    m_screenTransition.OnFullyAppearedAction = [self = Ref(this)] {
        if (self && self->m_playerInElevator) self->TeleportPlayer();
    };
    // IsConnected has to be asked first, because IsInUse reads the partner unchecked. During a
    // ride the locks are left for OnPlayerOut to set.
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, [this](EGameState, EGameState) {
                                                                     if (IsConnected() && !IsInUse()) SetLocked(false);
                                                                 }});
    if (const auto arena = Get<BonusLevelManager>())
        arena->OnBonusLevelLoaded.Add(this, [this](auto) { CancelRide(); });
    SetLocked(!InLobby() || !IsConnected());
}

void Elevator::OnEnable() {
    if (!IsConnected() || !m_connectedTo->m_locked) return;
    SetLocked(false);
    // A link may run one way only; the partner is opened just if it leads back here.
    if (m_connectedTo->m_connectedTo.Get() == this) m_connectedTo->SetLocked(false);
}

void Elevator::OnDestroy() {
    if (m_playerInElevator) ReleasePlayer();  // the world is left in the middle of a ride
}

bool Elevator::IsConnected() const {
    return m_connectedTo && m_connectedTo->IsActiveAndEnabled();
}

bool Elevator::IsInUse() const {
    return m_playerInElevator || m_connectedTo->m_playerInElevator;
}

void Elevator::SetLocked(bool locked) {
    m_locked = locked;
    m_elevatorTrigger->SetTriggerEnabled(!locked);
    SetDoorOpen(!locked);
}

void Elevator::SetDoorOpen(bool open, float delay) {
    // Stops an earlier door movement, so the latest call wins. The layer below changes at once,
    // even when the movement is delayed.
    KillTweens(m_door);
    Tweens::MoveLocal(*m_door, open ? kOpenDoor : kZero, kDoorSeconds).Delay(delay);
    m_door->SetLayer(open ? ZOMBIE_OBSTACLE_LAYER : OBSTACLE_LAYER);
}

void Elevator::OnPlayerEnterElevator(PlayerController& player) {
    if (player.IsDead || !IsConnected()) return;
    // Sets only the flags: SetLocked would close the door in front of a player who is still
    // walking in. Descend closes both doors later.
    if (!InLobby()) m_locked = m_connectedTo->m_locked = true;
    m_elevatorTrigger->SetTriggerEnabled(false);
    // The partner's trigger goes off as well, or arriving on its platform would start a ride back.
    m_connectedTo->m_elevatorTrigger->SetTriggerEnabled(false);
    m_playerInElevator = &player;
    player.IsImmortal.AddToken(this);  // a rider can't dodge, and would be revived behind a locked door
    player.MoveTo(m_elevatorTrigger->Position(), [self = Ref(this)] {
        if (self) self->Descend();
    });
}

void Elevator::Descend() {
    PlayerController& player = *m_playerInElevator;
    player.PreventMove.AddToken(this);
    m_descent = Sequence::Create(this).Then(Sink(m_elevatorTrigger->Owner())).With(Sink(player.Owner()));
    Get<CrowdController>()->SetAllZombiesToIdle();
    player.SetColliderEnabled(false);
    player.PreventShoot.AddToken(this);
    SetDoorOpen(false);
    m_connectedTo->SetDoorOpen(false);
    Audio::Play(m_rideSound);

    VeskLib::ScreenTransitionHandler& transitions = *Get<VeskLib::ScreenTransitionHandler>();
    // If a transition already shows or this one is refused, its callback can't be relied on to
    // continue the ride, so the player is moved at once.
    if (transitions.IsVisible() || !transitions.Show(m_screenTransition)) TeleportPlayer();
}

void Elevator::TeleportPlayer() {
    // The descent may still be running, and would pull the same platform and player down against
    // the rises below.
    m_descent.Kill();
    PlayerController& player = *m_playerInElevator;
    Object& arrival = m_connectedTo->m_elevatorTrigger->Owner();
    player.Owner().SetPosition(arrival.Position());
    player.SetTargetRotation(LookRotation(-m_connectedTo->Owner().Forward()));
    // Both platforms rise, though only this one sank: the other is put at -2 by the tween's start
    // value, to come up under the player.
    Rise(m_elevatorTrigger->Owner());
    Rise(arrival);
    m_ascent = Rise(player.Owner()).BindTo(this).OnComplete([this] { OnPlayerRisen(); });
}

void Elevator::OnPlayerRisen() {
    m_connectedTo->SetDoorOpen(true);
    m_playerInElevator->PreventShoot.RemoveToken(this);
    // Only this end opens already. The player still stands on the partner's trigger, which has to
    // stay off until OnPlayerOut.
    if (InLobby()) SetLocked(false);
    VeskLib::InvokeAfter(this, kExitDelay, [this] { LetPlayerOut(); });
}

void Elevator::LetPlayerOut() {
    PlayerController& player = *m_playerInElevator;
    const Vec3 platform = m_connectedTo->m_elevatorTrigger->Position();
    player.PreventMove.RemoveToken(this);
    // The zombies move again before the player is out; immortality lasts until ReleasePlayer, so
    // it covers the walk.
    Get<CrowdController>()->ResetAllZombiesState();
    player.SetColliderEnabled(true);
    player.Teleport(platform);
    player.MoveTo(platform - m_connectedTo->Owner().Forward() * kExitDistance, [self = Ref(this)] {
        if (self) self->OnPlayerOut();
    });
}

void Elevator::OnPlayerOut() {
    ReleasePlayer();
    // The level may have begun or ended on the way.
    SetLocked(!InLobby());
    m_connectedTo->SetLocked(!InLobby());
}

void Elevator::CancelRide() {
    // Both ends hear of the loaded arena, but only the one running a ride has something to cancel.
    if (!m_playerInElevator) return;
    PlayerController& player = *m_playerInElevator;
    // Drops a pending LetPlayerOut, which would use the player after the release below.
    StopAllRoutines();
    m_descent.Kill();
    m_ascent.Kill();
    player.Movement().CancelMoveTo();
    // The player may be caught below the floor in mid-ride, so the height is taken out.
    player.Teleport(Flat(player.Position()));
    Rise(m_elevatorTrigger->Owner());
    ReleasePlayer();
    SetLocked(true);  // or the player, who is still on a platform, would set off again
    m_connectedTo->SetLocked(true);
}

void Elevator::ReleasePlayer() {
    // Needs a rider, as the reference is used unchecked; callers make sure of it.
    PlayerController& player = *std::exchange(m_playerInElevator, nullptr);
    for (VeskLib::TokenStack* stack : {&player.PreventShoot, &player.PreventMove, &player.IsImmortal}) {
        // A ride can end at any stage: shooting is given back after the rise, movement before the
        // walk out, so some tokens may be gone already.
        if (stack->Holds(this)) stack->RemoveToken(this);
    }
}

}  // namespace game
