/*
 * Keeps a dial in step with its trap: a state change empties it and decides whether it is active,
 * and Update fills it.
 */
#include "game/screens/build/TrapCooldownUI.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "game/world/traps/Trap.h"

namespace game {

void TrapCooldownUI::Awake() {
    m_cooldownImage->fillAmount = 0;
    m_attachedTrap->OnStateChanged.Add(this, [this](Trap::TrapState state) {
        m_cooldownImage->fillAmount = 0;
        Owner().SetActive(state == Trap::TrapState::COOLING_DOWN);
    });
    Owner().SetActive(false);
}

void TrapCooldownUI::Update() {
    // A ratio of 0.25 gives a fill of 0.75.
    m_cooldownImage->fillAmount = 1 - m_attachedTrap->GetCooldownRatio();
}

}  // namespace game
