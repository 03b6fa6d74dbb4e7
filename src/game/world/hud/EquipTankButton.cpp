/*
 * Offers the tank whenever enough time has passed since its last use. Update fills the mask from
 * that time each frame, and GetFeedback and EquipTank apply the same limit. Equipping hides the
 * view; the start of play or the end of the tank brings it back, even while the cooldown still
 * runs.
 */
#include "game/world/hud/EquipTankButton.h"

#include "engine/canvas/Image.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"

namespace game {

using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;
using VeskLib::EGameState;

namespace {

double SecondsSinceLastUse() {
    return (engine::DateTime::Now() - SaveData().LastTankUseTime).TotalSeconds();
}

// The wait counts from the last use and so includes the ride itself. With a cooldown of 60 and a
// ride of 20, the mask is half full after 40 seconds and full at 80.
double SecondsBetweenUses() {
    return GameParameters().TankCooldown.Value() + GameParameters().TankEquippedDuration.Value();
}

}  // namespace

void EquipTankButton::Start() {
    GameStateManager()->RegisterOnEnterState(EGameState::INGAME,
                                             {this, [this](EGameState, EGameState) { UIView()->Show(); }});
    Get<PlayerController>()->OnTankDisabled.Add(this, [this] { UIView()->Show(); });
}

void EquipTankButton::Update() {
    // Clamped because the elapsed time keeps growing long after the tank is ready.
    m_fillMask->fillAmount = engine::Clamp01(static_cast<float>(SecondsSinceLastUse() / SecondsBetweenUses()));
}

ButtonFeedbackType EquipTankButton::GetFeedback() {
    const bool isReady = !Get<PlayerController>()->IsTankEquipped() && SecondsSinceLastUse() > SecondsBetweenUses();
    return isReady ? ButtonFeedbackType::SUCCESS : ButtonFeedbackType::FAILURE;
}

void EquipTankButton::EquipTank() {
    // Checked again, so a call during the wait or the ride changes nothing.
    if (GetFeedback() != ButtonFeedbackType::SUCCESS) return;
    Get<PlayerController>()->EquipTank();
    UIView()->Hide();
}

}  // namespace game
