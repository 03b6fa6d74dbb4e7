/*
 * Lets the player open a chest in the base once per save. Entering the trigger shows a prompt or
 * opens directly; opening passes the reward to the screen in the named view, which calls
 * `ClaimChest` after paying. The ID recorded there makes `Awake` remove the chest on later loads.
 */
#include "game/world/pickups/TreasureChestObject.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "game/world/Visitors.h"
#include "game/world/pickups/IChestScreen.h"

namespace game {
using namespace engine;
using namespace Shortcuts;

namespace {
RunLocal<std::vector<Ref<TreasureChestObject>>> g_chests;
}

void TreasureChestObject::Awake() {
    Register();
    if (std::ranges::count(SaveData().OpenedChest, m_uniqueId) > 0) return Destroy(&Owner());
    HidePrompt(true);
    GameStateManager()->RegisterOnEnterState(VeskLib::EGameState::GAMEOVER,
                                             {this, [this](auto, auto) { HidePrompt(false); }});
}

void TreasureChestObject::Register() {
    // Chests destroyed since the last call must not count as duplicates.
    std::erase_if(*g_chests, [](const Ref<TreasureChestObject>& chest) { return !chest; });
    // Two chests with one ID would share their entry in the save: claiming one would remove the
    // other at its next `Awake`.
    if (std::ranges::count(*g_chests, m_uniqueId, &TreasureChestObject::m_uniqueId) > 0) {
        Log::Error("There are several Chests with the same Unique ID: {}", m_uniqueId);
    }
    g_chests->emplace_back(this);
}

void TreasureChestObject::HidePrompt(bool instantly) {
    if (m_openCanvas) m_openCanvas->Hide(instantly);
}

void TreasureChestObject::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // Without a prompt the chest must be set to open directly; only hiding allows for a missing
    // one.
    m_openDirectlyWithoutPopup ? OpenChest() : m_openCanvas->Show();
}

void TreasureChestObject::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) HidePrompt(false);
}

void TreasureChestObject::OpenChest() {
    const Ref<VeskLib::UIView> view = Get<VeskLib::UIViewManager>()->GetView(m_uiViewToOpen);
    if (!view) return Log::Error("The chest {} names no view: {}", m_uniqueId, m_uiViewToOpen);

    int quantity = 1;
    if (m_isDroneModuleReward) {
        // When no loot is picked, `m_reward` stays as it is, with a quantity of 1.
        if (const auto loot = Get<DroneManager>()->PickDroneModuleLoot(); loot.Reward) {
            m_reward = &loot.Reward->Owner();
            quantity = loot.Quantity;
        }
    }
    // The screen may sit on an inactive object, as its view need not be showing yet.
    view->Owner()
        .GetComponentInChildren<IChestScreen>(Search::IncludeInactive)
        ->ShowChest(*this, m_reward, quantity, m_enableCurrencyGain);
}

void TreasureChestObject::ClaimChest() {
    Get<VeskLib::AnalyticManager>()->TrackDesignEvent("OpenChest:" + m_uniqueId);
    SaveData().OpenedChest.push_back(m_uniqueId);
    Destroy(&Owner());
}

}  // namespace game
