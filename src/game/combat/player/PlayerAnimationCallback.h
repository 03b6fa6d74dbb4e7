#pragma once

#include "engine/scene/Object.h"
#include "game/combat/player/PlayerController.h"

namespace game {

/// Sits beside the player's animator and hands its clips' events to the controller, also while the figure hangs from
/// the helicopter.
class PlayerAnimationCallback : public engine::Component {
    void Awake() override { m_playerController = Owner().GetComponentInParent<PlayerController>(); }

    void WeaponAnimHit() { m_playerController->OnWeaponAnimHit(); }
    void WeaponAnimCheckNeedHit() { m_playerController->OnWeaponAnimCheckNeedHit(); }
    void WeaponAnimPlayFX() { m_playerController->OnWeaponAnimPlayFX(); }
    void OnHelicopterAttached() { m_playerController->OnHelicopterAttached(); }
    void OnHelicopterDeparted() { m_playerController->OnHelicopterDeparted(); }
    void OnHelicopterDetached() { m_playerController->OnHelicopterDetached(); }

    engine::Ref<PlayerController> m_playerController;

    DESCRIBE(PlayerAnimationCallback, (), WeaponAnimHit, WeaponAnimCheckNeedHit, WeaponAnimPlayFX, OnHelicopterAttached,
             OnHelicopterDeparted, OnHelicopterDetached)
};

}  // namespace game
