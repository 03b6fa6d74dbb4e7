/*
 * Starts the player's exit from the world on a press, and runs the button's outline particles from
 * when the view is fully shown until it begins to hide.
 */
#include "game/screens/start/NextWorldButton.h"

#include "engine/particles/ParticleSystem.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"

namespace game {

void NextWorldButton::StartNextWorld() {
    PlayerController& player = *Shortcuts::Get<PlayerController>();
    if (!player.PreventMove.HasToken()) player.StartExitWorldAnimation();  // not from inside an elevator
}

void NextWorldButton::OnFullyShown() {
    m_startOutlines->Play();
}

void NextWorldButton::OnHiding() {
    m_startOutlines->Stop(engine::ParticleStop::StopEmittingAndClear);
}

}  // namespace game
