#include "game/screens/start/NextWorldButton.h"

#include "engine/particles/ParticleSystem.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"

namespace game {

void NextWorldButton::GoToNextWorld() {
    Shortcuts::Get<PlayerController>()->StartExitWorldAnimation();
}

void NextWorldButton::OnFullyShown() {
    m_startOutlines->Play();
}

void NextWorldButton::OnHiding() {
    m_startOutlines->Stop(engine::ParticleStop::StopEmittingAndClear);
}

}  // namespace game
