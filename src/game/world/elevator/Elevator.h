#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/transitions/ScreenTransitionDefinition.h"

namespace game {

class ElevatorTrigger;
class PlayerController;

/// One end of a lift between two floors; its way in and out is towards its object's -z. The zombies wait while the
/// player rides, and nothing hurts the player. A ride during a level locks both ends until the next lobby, and an end
/// whose partner is inactive stays locked.
class Elevator : public engine::Component {
public:
    bool IsLocked() const { return m_locked; }
    /// Locked, the door is closed and the trigger off.
    void SetLocked(bool locked);
    /// An open door still keeps zombies out.
    void SetDoorOpen(bool open, float delay = 0);
    void OnPlayerEnterElevator(PlayerController& player);
    /// The second half of a ride, from the moment the screen is covered.
    void TeleportPlayer();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool IsConnected() const;
    bool IsInUse() const;
    void Descend();
    void OnPlayerRisen();
    void LetPlayerOut();
    void OnPlayerOut();
    /// For when the player is taken elsewhere. Both ends stay locked until the next lobby.
    void CancelRide();
    void ReleasePlayer();

    engine::Ref<Elevator> m_connectedTo;
    engine::Ref<ElevatorTrigger> m_elevatorTrigger;  // on the platform
    engine::Ref<engine::Object> m_door;
    VeskLib::ScreenTransitionDefinition m_screenTransition;
    std::string m_rideSound;

    engine::Ref<PlayerController> m_playerInElevator;
    engine::Tween m_descent, m_ascent;
    bool m_locked = false;

    DESCRIBE(Elevator, (), m_connectedTo, m_elevatorTrigger, m_door, m_screenTransition, m_rideSound)
};

}  // namespace game
