#pragma once

#include <vector>

#include "game/meta/deals/DailyDeal.h"

/// The day's choice of deals, which is kept in the save and lasts until midnight.
namespace game::DealDraw {

/// In the order they were drawn, without those that the list no longer has.
std::vector<DailyDeal*> TodayDeals();
engine::TimeSpan GetTimeUntilNextDeal();
bool NeedsDealsRefresh();
/// Draws up to three different deals, avoiding the last draw's where it can.
void GenerateNewDeals();

}  // namespace game::DealDraw
