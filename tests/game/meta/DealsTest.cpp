/*
 * Checks which deals a day's draw may pick, that an open section restocks at midnight and what a
 * weapon deal charges. KeepOnly cuts the game's own deal list down to named ids, which gives a
 * random draw a predictable result, and Draw then makes a new day's deals and returns their ids.
 */
#include <set>

#include "game/combat/weapons/WeaponManager.h"
#include "support/MetaFixture.h"

namespace game {
namespace {

using namespace Shortcuts;
using testing::UnorderedElementsAre;

class DealsTest : public MetaFixture {
protected:
    static void KeepOnly(const std::set<std::string>& ids) {
        auto& deals = Get<DailyDealsList>()->Deals;
        // The loop walks a copy, since erasing from the container being walked would invalidate
        // the iterator in use.
        for (const auto& [id, deal] : std::vector(deals.begin(), deals.end())) {
            if (!ids.contains(id)) deals.erase(id);
        }
    }
    static std::vector<std::string> Draw() {
        DealDraw::GenerateNewDeals();
        std::vector<std::string> ids;
        for (const DailyDeal* deal : DealDraw::TodayDeals()) ids.push_back(deal->DealId());
        return ids;
    }
};

TEST_F(DealsTest, ADrawRepeatsYesterdayOnlyForWantOfOthers) {
    BootMeta();
    KeepOnly({"coin_stack", "coin_pile", "coin_bag", "coin_sack", "coin_chest", "sword"});
    Save().AllWeaponData[WeaponType::KATANA].Discovered = true;
    // A draw takes three deals, so the six here leave three fresh ones for the second day.
    const std::vector<std::string> first = Draw();
    for (const std::string& id : Draw()) EXPECT_THAT(first, testing::Not(testing::Contains(id)));

    KeepOnly({"coin_stack", "coin_pile", "sword"});
    for (int day = 0; day < 2; ++day) EXPECT_THAT(Draw(), UnorderedElementsAre("coin_stack", "coin_pile", "sword"));
    // An undiscovered weapon is not offered, and its place stays empty.
    Save().AllWeaponData[WeaponType::KATANA].Discovered = false;
    EXPECT_THAT(Draw(), UnorderedElementsAre("coin_stack", "coin_pile"));
    KeepOnly({});
    EXPECT_THAT(Draw(), testing::IsEmpty());
}

TEST_F(DealsTest, AnOpenSectionRestocksAtMidnight) {
    BootMeta({.gems = 500});
    // This is 36 seconds before midnight, so the minute added below crosses it with the section
    // open.
    SkipTo(23.99);
    OpenDeals();
    Claim("Deal");
    EXPECT_TRUE(Save().ActiveDailyDeals.front()->Taken);
    Game().MoveClock(kMinute);
    Game().Wait(0.5);
    EXPECT_FALSE(Save().ActiveDailyDeals.front()->Taken);
    Claim("Deal");
    EXPECT_TRUE(Save().ActiveDailyDeals.front()->Taken);
}

TEST_F(DealsTest, AWeaponCostsItsDiscountedPriceAndIsNeverPaidForTwice) {
    BootMeta();
    KeepOnly({"sword", "rockets"});
    for (WeaponType type : {WeaponType::KATANA, WeaponType::ROCKET_LAUNCHER}) {
        Save().AllWeaponData[type].Discovered = true;
    }
    OpenDeals();
    // The order of a draw is random, so the button of each weapon has to be looked up.
    const bool isSwordFirst = DealDraw::TodayDeals().front()->DealId() == "sword";
    const std::string sword = isSwordFirst ? "Deal" : "Deal#2", rockets = isSwordFirst ? "Deal#2" : "Deal";
    Claim(sword);
    EXPECT_FALSE(Save().AllWeaponData[WeaponType::KATANA].Unlocked) << "without gems";

    Inventory().AddMoney(HardCurrency(), 5000);
    // The launcher is unlocked behind the section's back; claiming its deal afterwards must leave
    // all 5000 gems.
    Get<WeaponManager>()->UnlockWeapon(WeaponType::ROCKET_LAUNCHER);
    Claim(rockets);
    EXPECT_EQ(Gems(), 5000);
    Claim(sword);
    EXPECT_TRUE(Save().AllWeaponData[WeaponType::KATANA].Unlocked);
    // A quarter is taken off the price, and the half gem of tolerance allows for rounding.
    EXPECT_NEAR(5000 - Gems(), 0.75 * Get<WeaponManager>()->GetWeaponTemplate(WeaponType::KATANA).UnlockCost(), 0.5);
}

}  // namespace
}  // namespace game
