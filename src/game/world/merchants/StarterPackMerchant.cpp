/*
 * Checks about once a second of real time and switches its object off when the starter offer has
 * ended; nothing here switches it on again.
 */
#include "game/world/merchants/StarterPackMerchant.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "game/Shortcuts.h"

namespace game {

using namespace Shortcuts;

bool StarterPackMerchant::IsOfferOver() {
    // With a duration of 48 hours, a first start on Monday at noon ends the offer just after
    // Wednesday noon.
    return SaveData().FirstGameStartDateTime.AddHours(GameParameters().StarterPackDurationHours) <
           engine::DateTime::Now();
}

void StarterPackMerchant::Update() {
    constexpr float kRefreshInterval = 1;
    if (engine::Time::RealNow() - m_lastRefreshTime >= kRefreshInterval) RefreshTimer();
}

void StarterPackMerchant::RefreshTimer() {
    m_lastRefreshTime = engine::Time::RealNow();
    if (IsOfferOver()) Owner().SetActive(false);
}

}  // namespace game
