/*
 * Opens a queue of chest screens one by one, and pays what is left if the save manager settles
 * first. Begin stores the queue and subscribes to OnSettle; OpenNext then shows the front chest
 * with a callback that leads to the next.
 */
#include "game/screens/chests/ChestSequence.h"

#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/world/hud/InputBlocker.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void ChestSequence::Begin(std::deque<Chest> chests) {
    m_waiting = std::move(chests);
    VeskLib::SaveManager::Instance().OnSettle.Add({this, &ChestSequence::Settle}, VeskLib::SaveManager::kSettleClaims);
    Run(OpenAfterPause());
}

Routine ChestSequence::OpenAfterPause() {
    constexpr float kPauseSeconds = 1.1f;
    co_yield Seconds(kPauseSeconds);
    co_yield NextFrame();
    OpenNext();
}

void ChestSequence::OpenNext() {
    if (m_waiting.empty()) return Destroy(this);
    // This check comes before the pop, so a chest that has to wait is still in the queue and
    // Settle can pay it.
    if (InputBlocker::IsSequenceRunning()) return void(Run(OpenWhenFree()));
    Chest chest = std::move(m_waiting.front());
    m_waiting.pop_front();
    chest.contents.onClaimed = [self = Ref(this)] {
        if (self) self->OpenNext();
    };
    m_openScreen = chest.screen;
    m_openScreen->Show(std::move(chest.contents));
}

/// The helicopter may have been called since the chests were claimed: they open when it has landed.
Routine ChestSequence::OpenWhenFree() {
    while (InputBlocker::IsSequenceRunning()) co_yield NextFrame();
    OpenNext();
}

void ChestSequence::Settle() {
    if (m_openScreen) m_openScreen->AcceptReward();
    // The open chest has left the queue and is paid through its screen, so none is paid twice. The
    // exchange empties the queue first, and a later OpenNext finds nothing to open.
    for (const Chest& chest : std::exchange(m_waiting, {})) {
        Inventory().AddMoney(MainCurrency(), static_cast<float>(chest.contents.coinOverride));
        Inventory().AddMoney(HardCurrency(), static_cast<float>(chest.contents.gemOverride));
        if (chest.contents.playerSkin) Get<PlayerSkin>()->UnlockSkin(*chest.contents.playerSkin);
    }
}

}  // namespace game
