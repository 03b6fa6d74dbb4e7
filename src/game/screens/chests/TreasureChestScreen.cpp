/*
 * Fills, shows and pays out a chest. Show settles the amounts and places the reward before the
 * view appears, OnFullyShown starts the animation, AcceptReward pays, and OnHidden clears up and
 * reports back. Show marks the chest as unclaimed and the first AcceptReward takes the mark away,
 * so further calls pay nothing. The amounts paid are the ones shown, since they are rolled once
 * per Show.
 */
#include "game/screens/chests/TreasureChestScreen.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "game/combat/skins/PlayerSkinChestReward.h"
#include "game/screens/chests/ChestRoll.h"
#include "game/screens/chests/TreasureChestAnim.h"
#include "game/screens/upgrades/DroneProgressBarWidget.h"
#include "game/world/pickups/TreasureChestObject.h"
#include "publishing/ads/AD.h"
#include "publishing/edition/GameCtrl.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kSecondsPerCard = 0.1f;

// The callback is taken by value because the coroutine must keep it alive while suspended; a
// reference could dangle by the next frame.
Routine CallNextFrame(std::function<void()> callback) {
    co_yield NextFrame();
    callback();
}

}  // namespace

void TreasureChestScreen::ShowChest(TreasureChestObject& chest, Ref<Object> reward, int rewardQuantity,
                                    bool enableCurrencyGain) {
    Show({&chest, reward, rewardQuantity, enableCurrencyGain});
}

void TreasureChestScreen::Show(Contents contents) {
    m_contents = std::move(contents);
    m_isUnclaimed = true;
    RollCurrencies();
    PlaceReward();
    // Without a reward object the gems are the main prize, and their number becomes the reward
    // text. With one, they move to the side panel, which shows only if there are some.
    m_gemObject->SetActive(!m_rewardObject);
    m_gemPanel->SetActive(m_rewardObject && m_currentGemReward > 0);
    m_gemUIText->SetText(std::to_string(m_currentGemReward));
    m_coinUIPanel->SetActive(m_currentCoinReward > 0);
    m_coinText->SetText(std::to_string(m_currentCoinReward));
    if (!m_rewardObject) m_rewardText->SetTextComplex(std::to_string(m_currentGemReward));

    UIView()->Show();
    m_claimButton->UIView()->Show();
    // Clears the last opening's remains now, as StartAnim comes only when the view is fully shown.
    m_treasureChestAnim->Clear();
}

void TreasureChestScreen::RollCurrencies() {
    const auto& p = GameParameters();
    // An override is used as it stands, without level, spread or big chest multiplier; kComputed
    // asks for a roll. Without currency gain both start from 0.
    m_currentCoinReward = m_contents.enableCurrencyGain ? m_contents.coinOverride : 0;
    m_currentGemReward = m_contents.enableCurrencyGain ? m_contents.gemOverride : 0;
    if (m_currentCoinReward == kComputed) {
        m_currentCoinReward = RollChestCoins(p.TreasureChestCoinRewardFormula,
                                             m_isBigChest ? p.BigTreasureChestCoinMultiplier.Value() : 1);
    }
    if (m_currentGemReward == kComputed) {
        m_currentGemReward =
            RollChestGems(p.TreasureChestGemRewardFormula, m_isBigChest ? p.BigTreasureChestGemMultiplier.Value() : 1);
    }
}

void TreasureChestScreen::PlaceReward() {
    RemoveReward();
    m_droneProgressBarWidget->Owner().SetActive(false);
    if (!m_contents.reward) return;

    m_rewardObject = &Instantiate(*m_contents.reward, m_rewardContainer);
    const std::string name = m_rewardObject->GetComponent<IReward>()->RewardName();
    if (const Ref<DroneModuleReward> card = m_rewardObject->GetComponent<DroneModuleReward>()) {
        m_droneProgressBarWidget->Owner().SetActive(true);
        m_droneProgressBarWidget->Setup(card.Get(), m_contents.rewardQuantity);
        m_rewardText->SetTextFast("ui_drone_module_x", VeskLib::I18n::GetString(name));
    } else {
        m_rewardText->SetTextFast(name);
    }
    const Ref<PlayerSkinChestReward> skin = m_rewardObject->GetComponent<PlayerSkinChestReward>();
    // The skin is passed on only if the placed reward can show one and the contents name one.
    if (skin && m_contents.playerSkin) skin->InitSkin(*m_contents.playerSkin);
}

void TreasureChestScreen::RemoveReward() {
    // The member is emptied even when nothing replaces the reward, so later checks of it never
    // meet a destroyed object.
    if (const Ref<Object> placed = std::exchange(m_rewardObject, nullptr)) Destroy(placed);
}

void TreasureChestScreen::OnFullyShown() {
    m_treasureChestAnim->StartAnim(m_currentGemReward > 0);
}

void TreasureChestScreen::AcceptReward() {
    if (!std::exchange(m_isUnclaimed, false)) return;
    Relay::AD::CloseLoadMsg();
    Inventory().AddMoney(MainCurrency(), static_cast<float>(m_currentCoinReward));
    Inventory().AddMoney(HardCurrency(), static_cast<float>(m_currentGemReward));
    m_claimButton->UIView()->Hide();
    if (m_contents.treasureChestObject) m_contents.treasureChestObject->ClaimChest();

    if (m_rewardObject && m_rewardObject->GetComponent<DroneModuleReward>()) {
        // Module cards are left to the widget, which gets 0.1 seconds per card and hides the view
        // when done. The return keeps them out of the claim loop below.
        return m_droneProgressBarWidget->Play(m_contents.rewardQuantity, kSecondsPerCard, [view = UIView()] {
            if (view) view->Hide();
        });
    }
    // A quantity of 3 claims the same object three times; without a reward object the loop doesn't
    // run.
    for (int copy = 0; m_rewardObject && copy < m_contents.rewardQuantity; ++copy) {
        m_rewardObject->GetComponent<IReward>()->ClaimReward();
    }
    UIView()->Hide();
}

// The callback is moved out of the contents, so hiding again can't call it twice. It runs a frame
// later, when this hiding is over, because a ChestSequence may show the same screen again from it.
void TreasureChestScreen::OnHidden() {
    RemoveReward();
    // A hidden screen runs no routines of its own.
    if (auto onClaimed = std::exchange(m_contents.onClaimed, nullptr))
        Relay::GameCtrl::inst().Run(CallNextFrame(std::move(onClaimed)));
}

}  // namespace game
