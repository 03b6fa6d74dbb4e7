/*
 * Takes coins from a player standing in the build circle and hands them to the section when they
 * land. The trigger calls OnCharacterInTrigger; coins leave the wallet there and fly through the
 * player's MoneyFX, and OnCoinsArrived then credits them with Section::Pay. The section's events
 * come back to redraw the remaining price, hide the circle or shrink it away. Coins in flight are
 * in neither the wallet nor CoinSpent, so the amount still missing has to count them too.
 */
#include "game/world/sections/SectionUnlocker.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Haptics.h"
#include "framework/core/time/BehaviourExt.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/screens/build/UnlockSectionButton.h"
#include "game/world/sections/FloorDisplay.h"
#include "game/world/sections/MoneyFX.h"
#include "game/world/sections/Section.h"
#include "game/world/worlds/SCameraFollower.h"

namespace game {
using namespace engine;
using namespace Shortcuts;

namespace {

// Per call and per unit of weighted time: at cost 200 and time 12, 0.025 * 200 * 12 asks for 60
// coins, plus the least coin.
constexpr float kCostSharePerTime = 0.025f;
/// Cheaper sections draw their least coin only every few frames, so that the payment can be seen.
constexpr int kCheapCost = 20;
constexpr int kCheapFrameInterval = 3;
constexpr float kHapticInterval = 0.05f;  // real seconds
constexpr float kProgressSpeed = 3;
constexpr float kWallSeconds = 0.6f;

constexpr const char* kOfferView = "SectionRV";
constexpr Vec3 kOfferOffset{0, 2, 1};
constexpr float kOfferCameraShift = 1.5f;

MoneyFX& PlayersCoins() {
    return *Get<PlayerController>()->MoneyFX();
}

}  // namespace

void SectionUnlocker::Start() {
    // Read before any ShrinkAway can change it, as OnLocked puts this scale back.
    m_canvasScale = m_canvas->LocalScale();
    FloorDisplay::LayFlat(*m_canvas);
    m_section = Section::Find(m_sectionId);
    if (!m_section) return Log::Error("Failed to find section {}", m_sectionId);

    m_section->OnUnlocked.Add(this, &SectionUnlocker::OnUnlocked);
    m_section->OnLocked.Add(this, &SectionUnlocker::OnLocked);
    m_section->OnHiddenStateChanged.Add(this, &SectionUnlocker::SetHidden);
    m_section->OnGoldUpdated.Add(this, &SectionUnlocker::Refresh);
    // The events report only later changes, so the present state is fetched once here.
    SetHidden(m_section->Hidden());
    Refresh();
}

void SectionUnlocker::Update() {
    if (!m_progressBar) return;
    // At 3 per second, a jump from empty to fully paid takes a third of a second to show.
    const float shown = MoveTowards(m_progressBar->color.a, m_targetProgress, kProgressSpeed * Time::Delta());
    m_progressBar->color = kWhite.WithAlpha(shown);
}

bool SectionUnlocker::IsHidden() const {
    return !m_canvas->IsActiveSelf();
}

void SectionUnlocker::SetHidden(bool hidden) {
    m_canvas->SetActive(!hidden);
}

void SectionUnlocker::Refresh() {
    if (m_section->Unlocked()) return Owner().SetActive(false);
    m_text->SetText(std::to_string(m_section->Cost() - m_section->CoinSpent()));
    m_targetProgress = PaidShare();
}

float SectionUnlocker::PaidShare() const {
    return InverseLerp(0, static_cast<float>(m_section->Cost()), static_cast<float>(m_section->CoinSpent()));
}

void SectionUnlocker::OnCharacterInTrigger(float timeInTrigger) {
    if (!m_section || m_section->Unlocked()) return;
    MoneyFX& coins = PlayersCoins();
    // The effect belongs to the player, so it is pointed at this circle's anchor and callback
    // before coins are emitted.
    coins.ConnectTo(*m_moneyFXAnchor, {this, &SectionUnlocker::OnCoinsArrived});

    const float money = Inventory().GetMoney(MainCurrency());
    // An empty wallet is no reason for an offer while coins are still on their way.
    if (money <= 0 && coins.CurrentSpawnedValue() <= 0) return TryOfferVideo();

    const int cost = m_section->Cost();
    // At cost 10 and time 0, two frames in three ask for 0 coins and the third for 1.
    const bool drawsLeastCoin = cost >= kCheapCost || Time::FrameCount() % kCheapFrameInterval == 0;
    const float wanted = static_cast<float>(cost) * kCostSharePerTime * timeInTrigger + (drawsLeastCoin ? 1 : 0);
    // Cost 200 with 150 paid and 30 flying leaves 20, so the section is not overpaid.
    const int missing = cost - m_section->CoinSpent() - coins.CurrentSpawnedValue();
    const int amount = static_cast<int>(std::min({wanted, money, static_cast<float>(missing)}));
    if (amount < 1) return;
    coins.Emit(amount);
    Inventory().RemoveMoney(MainCurrency(), static_cast<float>(amount));
}

void SectionUnlocker::OnCoinsArrived(unsigned value) {
    if (Time::RealNow() - m_lastTriggerTime > kHapticInterval) {
        Haptics::Play(HapticKind::Selection);
        m_lastTriggerTime = Time::RealNow();
    }
    m_section->Pay(static_cast<int>(value));
}

void SectionUnlocker::TryOfferVideo() {
    const auto& parameters = GameParameters();
    if (!parameters.EnableSectionRV || GameStateManager()->State() == VeskLib::EGameState::INGAME) return;
    if (m_triedShowRV || PaidShare() >= parameters.SectionRVUnlockMaxPercent) return;
    if (LevelManager().CurrentLevelIndex() < parameters.SectionRVMinLevel) return;

    // Set before the roll, so that a visit gets one chance rather than one each physics step;
    // OnCharacterOutOfTrigger clears it.
    m_triedShowRV = true;
    if (Random().Value() >= parameters.SectionRVProbability) return;
    Get<SCameraFollower>()->TargetOffset = Owner().Right() * kOfferCameraShift;
    Object& offer = Get<VeskLib::UIViewManager>()->ShowView(kOfferView)->Owner();
    offer.SetPosition(m_canvas->Position() + kOfferOffset);
    offer.GetComponentInChildren<UnlockSectionButton>(Search::IncludeInactive)->Setup(m_sectionId);
}

// Also run by OnUnlocked, so it undoes the camera shift and the offer whether or not there was
// one.
void SectionUnlocker::OnCharacterOutOfTrigger() {
    Get<SCameraFollower>()->TargetOffset = kZero;
    Get<VeskLib::UIViewManager>()->HideView(kOfferView);
    PlayersCoins().StopFX();
    m_triedShowRV = false;
}

void SectionUnlocker::OnUnlocked() {
    Get<VeskLib::AnalyticManager>()->TrackDesignEvent("Section:Unlock:" + m_sectionId,
                                                      static_cast<float>(LevelManager().CurrentLevelIndex()));
    FloorDisplay::ShrinkAway(*m_canvas).BindTo(this).OnComplete([this] { Owner().SetActive(false); });
    if (m_ruban) FloorDisplay::ShrinkAway(*m_ruban);
    if (m_wall && Owner().IsActive()) VeskLib::InvokeAfter(this, kWallSeconds, [this] { m_wall->SetActive(false); });
    // The circle goes from under the player's feet, so its trigger will report no exit.
    OnCharacterOutOfTrigger();
    m_unlockFX->Play();
}

void SectionUnlocker::OnLocked() {
    Owner().SetActive(true);
    m_canvas->SetLocalScale(m_canvasScale);
    if (m_wall) m_wall->SetActive(true);
    SetHidden(m_section->Hidden());
    // Last, because it turns the object off again if the section still counts as unlocked.
    Refresh();
}

}  // namespace game
