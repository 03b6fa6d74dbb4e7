/*
 * Draws new deals when they are due, rebuilds the cards for them and keeps the countdown running.
 * Both OnShow() and VisibleUpdate() check for a due draw first. The flag m_isUIDirty links the
 * steps: DrawIfDue() sets it and RefreshSlotUI() clears it, and it starts true so that the first
 * showing builds the cards.
 */
#include "game/screens/deals/DailyDealGenerator.h"

#include "engine/base/Time.h"
#include "game/meta/deals/DealDraw.h"
#include "game/screens/deals/DailyDealSlot.h"
#include "game/screens/rewards/Countdown.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTimerInterval = 1;  // real seconds

}  // namespace

void DailyDealGenerator::OnShow() {
    DrawIfDue();
    RefreshTimerText();
    if (m_isUIDirty) return RefreshSlotUI();
    for (const auto& slot : m_slots) slot->Refresh();
}

void DailyDealGenerator::VisibleUpdate() {
    DrawIfDue();
    // This must come before RefreshSlotUI(), which clears the flag; a new draw then updates the
    // countdown without waiting out the second.
    if (m_isUIDirty || Time::RealNow() - m_lastTimerUpdate >= kTimerInterval) RefreshTimerText();
    if (m_isUIDirty) RefreshSlotUI();
}

void DailyDealGenerator::DrawIfDue() {
    if (!DealDraw::NeedsDealsRefresh()) return;
    DealDraw::GenerateNewDeals();
    m_isUIDirty = true;
}

void DailyDealGenerator::RefreshSlotUI() {
    // Loops over a copy, since the container's own child list may change as cards are destroyed.
    for (Object* old : std::vector(m_slotContainer->Children())) {
        old->SetActive(false);
        Destroy(old);
    }
    m_slots.clear();
    for (DailyDeal* deal : DealDraw::TodayDeals()) {
        m_slots.emplace_back(&Instantiate(*m_dealSlotTemplate, m_slotContainer.Get()))->Setup(*deal);
    }
    m_isUIDirty = false;
}

void DailyDealGenerator::RefreshTimerText() {
    ShowCountdown(*m_resetTimeText, "ui_time_until_daily_deals_reset", DealDraw::GetTimeUntilNextDeal());
    m_lastTimerUpdate = Time::RealNow();
}

}  // namespace game
