/*
 * Shows or hides the tank in the base as its parameter and cooldown allow. Start settles this at
 * once, Update asks again with animation, and Claim equips the tank and sets the next time it may
 * appear. The trigger opens the offer's view only while the tank is out.
 */
#include "game/screens/trials/TryTank.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/Visitors.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kScaleSeconds = 0.3f;

bool IsAvailable() {
    return GameParameters().EnableTryTankRVInMap && DateTime::Now() > SaveData().NextTryTankIG;
}

}  // namespace

void TryTank::Start() {
    RefreshState(false);
}

void TryTank::RefreshState(bool animate) {
    // Update calls this over and over, so an unchanged state must leave here or the tween would
    // keep restarting.
    if (m_spawned == IsAvailable()) return;
    m_spawned = !m_spawned;
    Object& tank = *Owner().Children().at(0);
    if (m_spawned) {
        tank.SetActive(true);
    } else {
        m_uiView->Hide();
    }

    KillTweens(&tank);
    Tween tween = Tweens::Scale(tank, m_spawned ? 1.0f : 0.0f, kScaleSeconds).OnComplete([this, &tank] {
        // A tank that goes away has to stay active while it shrinks, so it is switched off only at
        // the end.
        tank.SetActive(m_spawned);
    });
    if (!animate) tween.Complete();
}

void TryTank::OnTriggerEnter(Collider& other) {
    if (m_spawned && IsPlayer(other)) m_uiView->Show();
}

void TryTank::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) m_uiView->Hide();
}

void TryTank::Claim() {
    Get<PlayerController>()->EquipTank();
    SaveData().NextTryTankIG = DateTime::Now().AddMinutes(GameParameters().TryTankRVInMapCooldown);
    RefreshState(true);
}

}  // namespace game
