/*
 * Rolls one total of coins and one of gems, splits each over three chests and queues them on a
 * ChestSequence. The sequence is added to the GameCtrl object, not to this popup, which hides at
 * once. The last chest uses the big screen and may hold a skin.
 */
#include "game/screens/chests/NetworkReminder.h"

#include "engine/scene/Object.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/skins/PlayerSkinChestReward.h"
#include "game/combat/skins/PlayerSkinReference.h"
#include "game/screens/chests/ChestRoll.h"
#include "game/screens/chests/ChestSequence.h"
#include "publishing/edition/GameCtrl.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

Ref<TreasureChestScreen> ChestScreen(const std::string& viewName) {
    return Get<VeskLib::UIViewManager>()->GetView(viewName)->Owner().GetComponent<TreasureChestScreen>();
}

}  // namespace

// A total of 120 gives 20, 30 and 71. The first two shares drop their fraction and the last is
// rounded, so they needn't add up to the total: here they make 121.
std::array<int, 3> NetworkReminder::Split(int total) {
    return {total / 6, total / 4, RoundToInt(static_cast<float>(total) / 1.7f)};
}

void NetworkReminder::ClaimReward() {
    if (UIView()->IsHiding()) return;
    const auto coins = Split(RollChestCoins(GameParameters().NetworkReminderCoinRewardFormula));
    const auto gems = Split(RollChestGems(GameParameters().NetworkReminderGemRewardFormula));

    std::deque<ChestSequence::Chest> chests;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const bool isLast = i + 1 == coins.size();
        chests.push_back({ChestScreen(isLast ? m_bigChestViewName : m_smallChestViewName),
                          {.coinOverride = coins[i], .gemOverride = gems[i]}});
    }
    TreasureChestScreen::Contents& last = chests.back().contents;
    last.playerSkin = Get<PlayerSkinReference>()->GetRandomUnlockableSkin();
    // When no skin is left to unlock, the chest has no reward object and its screen puts the gems
    // in that place.
    if (last.playerSkin) last.reward = &m_skinChestReward->Owner();

    UIView()->Hide();
    Relay::GameCtrl::inst().Owner().AddComponent<ChestSequence>().Begin(std::move(chests));
    ++SaveData().NetworkReminderClaimCount;
}

}  // namespace game
