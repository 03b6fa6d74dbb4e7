/*
 * Draws the day's deals at random and saves their ids with the time of the draw. NeedsDealsRefresh
 * tells from that time whether midnight has passed, and TodayDeals turns the ids back into deals.
 * GenerateNewDeals doesn't check the time itself, so its caller has to.
 */
#include "game/meta/deals/DealDraw.h"

#include "engine/base/Random.h"
#include "game/Shortcuts.h"

namespace game::DealDraw {

using engine::DateTime;
using namespace Shortcuts;

namespace {

constexpr int kDealsPerDay = 3;
constexpr int kMaxPicks = 500;
constexpr int kPicksThatAvoidRepeats = 199;

const DailyDeal* FindFirstValidDeal(const std::vector<const DailyDeal*>& drawn) {
    const auto& deals = Get<DailyDealsList>()->Deals;
    if (deals.empty()) return nullptr;
    // The limit ends the search when no deal fits, and the day then has fewer than three.
    for (int pick = 0; pick < kMaxPicks; ++pick) {
        const DailyDeal& deal = deals.begin()[engine::Random().Range(0, static_cast<int>(deals.size()))].second;
        // Record still sees the last draw here. Picks 0 to 198 skip its deals, and the other 301
        // may repeat them.
        if (pick < kPicksThatAvoidRepeats && !deal.CanBeSameAsYesterday() && deal.Record()) continue;
        if (std::ranges::count(drawn, &deal) == 0 && deal.CanBeDisplayed()) return &deal;
    }
    return nullptr;
}

}  // namespace

std::vector<DailyDeal*> TodayDeals() {
    std::vector<DailyDeal*> deals;
    for (const auto& record : SaveData().ActiveDailyDeals) {
        if (DailyDeal* deal = record ? Get<DailyDealsList>()->Deals.Find(record->Id) : nullptr) deals.push_back(deal);
    }
    return deals;
}

engine::TimeSpan GetTimeUntilNextDeal() {
    // At 20:00 on the day of the draw this is four hours; past midnight it turns negative.
    return SaveData().LastDailyDealRefreshTime.Date().AddDays(1) - DateTime::Now();
}

bool NeedsDealsRefresh() {
    return GetTimeUntilNextDeal() <= engine::TimeSpan();
}

void GenerateNewDeals() {
    std::vector<const DailyDeal*> drawn;
    for (int place = 0; place < kDealsPerDay; ++place) {
        if (const DailyDeal* deal = FindFirstValidDeal(drawn)) drawn.push_back(deal);
    }
    GameSaveData& save = SaveData();
    save.LastDailyDealRefreshTime = DateTime::Now();
    // Clearing has to wait until the drawing is done, which reads these records to avoid repeats.
    save.ActiveDailyDeals.clear();
    for (const DailyDeal* deal : drawn) {
        save.ActiveDailyDeals.push_back(std::make_shared<DealSaveData>(DealSaveData{.Id = deal->DealId()}));
    }
}

}  // namespace game::DealDraw
