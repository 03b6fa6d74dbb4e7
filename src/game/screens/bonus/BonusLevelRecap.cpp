/*
 * Shows the results of an arena run and pays out its takings. OnShow fills in the counters and
 * follows the earnings until the view hides. ClaimReward then blocks input and plays the coin and
 * gem effects, and Finish unblocks input, hides the view and returns to the world. Each claim must
 * reach Finish, or input stays blocked.
 */
#include "game/screens/bonus/BonusLevelRecap.h"

#include "engine/canvas/Text.h"
#include "framework/core/registry/Singleton.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/views/UIView.h"
#include "game/screens/results/LevelReport.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/hud/InputBlocker.h"
#include "publishing/ads/AdNames.h"
#include "publishing/edition/GameTest.h"

namespace game {

using namespace engine;
using Relay::AD::AdNames::game_fail;
using VeskLib::Get;

namespace {

constexpr float kPlaqueDelay = 1;  // seconds

}  // namespace

void BonusLevelRecap::OnShow() {
    BonusLevelManager& arena = *Get<BonusLevelManager>();
    // Reset here because the flag would otherwise still be set from an earlier showing.
    m_isClaimed = false;
    m_zombieKilledCounter->SetText(std::to_string(arena.KillCount()));
    m_waveCounter->SetTextFast("ui_x_wave_survived", arena.WaveCount());
    ShowTakings();
    // The last coins may still be on their way to the player.
    arena.OnEarnedCoinsChanged.Add(this, [this](int) { ShowTakings(); });
    arena.OnEarnedGemsChanged.Add(this, [this](int) { ShowTakings(); });
    if (Relay::GameTest::Switches().isOppoChanel) Run(OfferNextAfterPlaque());
}

// The manager may already be gone when the view hides, and its events with it.
void BonusLevelRecap::OnHiding() {
    const auto arena = Get<BonusLevelManager>();
    if (!arena) return;
    arena->OnEarnedCoinsChanged.RemoveAll(this);
    arena->OnEarnedGemsChanged.RemoveAll(this);
}

void BonusLevelRecap::ShowTakings() {
    m_goldEarnedCounter->SetText(std::to_string(Get<BonusLevelManager>()->EarnedCoins()));
    m_gemEarnedCounter->SetText(std::to_string(Get<BonusLevelManager>()->EarnedGems()));
}

// Hides the next button at once and brings it back after the delay, when the plaque has been
// requested.
Routine BonusLevelRecap::OfferNextAfterPlaque() {
    m_nextBtn->SetActive(false);
    co_yield Seconds(kPlaqueDelay);
    OpenTimedPlaque(game_fail);
    m_nextBtn->SetActive(true);
}

void BonusLevelRecap::ClaimReward() {
    if (std::exchange(m_isClaimed, true)) return;  // it can still be tapped while it hides
    OpenLeavingPlaque(game_fail);
    Get<InputBlocker>()->SetInputBlocked(true);
    // The effects start from where the counters are now.
    m_gaugeCurrencyFxUI->SetPosition(m_gaugeTransform->Position());
    m_goldCurrencyFXUI->Owner().SetPosition(m_goldEarnedCounter->Position());
    m_gemCurrencyFXUI->Owner().SetPosition(m_gemEarnedCounter->Position());

    const int coins = Get<BonusLevelManager>()->EarnedCoins();
    const int gems = Get<BonusLevelManager>()->EarnedGems();
    // The effect may outlast this screen, so the callback holds a reference that it tests before
    // use.
    const std::function<void()> finish = [self = Ref(this)] {
        if (self) self->Finish();
    };
    if (coins > 0) m_goldCurrencyFXUI->Play(coins, true, finish);
    // Finish must run once. With 50 coins and 3 gems the coin effect calls it and the gems get no
    // callback; with 0 coins and 3 gems the gem effect does. With neither, no effect plays, and it
    // is called directly below.
    if (gems > 0) m_gemCurrencyFXUI->Play(gems, true, coins > 0 ? nullptr : finish);
    if (coins <= 0 && gems <= 0) Finish();
}

void BonusLevelRecap::Finish() {
    Get<InputBlocker>()->SetInputBlocked(false);
    UIView()->Hide();
    Get<BonusLevelManager>()->ReturnToWorld();
}

}  // namespace game
