/*
 * Hides the trader when a game starts and brings it back on reset, through one animator flag.
 */
#include "game/world/merchants/MerchantTrigger.h"

#include "engine/animation/Animator.h"
#include "framework/parameters/GameParameterList.h"
#include "game/screens/offers/BubbleRV.h"

namespace game {

void MerchantTrigger::OnGameStart() {
    // With merchants enabled during waves, the base class is not told of the start either.
    if (VeskLib::GameParameters().EnableMerchantsDuringWave) return;
    UpgradeTrigger::OnGameStart();
    SetHidden(true);
}

void MerchantTrigger::OnReset() {
    UpgradeTrigger::OnReset();
    SetHidden(false);
}

void MerchantTrigger::OnPlayerEnter() {
    UpgradeTrigger::OnPlayerEnter();
    if (m_canSpawnBubble) BubbleRV::Offer(BubbleRV::RewardType::SOFT_CURRENCY);
}

void MerchantTrigger::SetHidden(bool hidden) {
    if (Owner().IsActive()) m_animator->SetBool("Hidden", hidden);
}

}  // namespace game
