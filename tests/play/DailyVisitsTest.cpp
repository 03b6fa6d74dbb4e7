/*
 * Checks that daily rewards, missions, achievements and deals pay exactly once, even if the game
 * is quit in the middle of a claim. The tests keep their own books: m_expected starts from
 * Belongings::Now, whatever is about to be claimed is added from its definition, and the sum must
 * match the game's own data afterwards. One test plays 21 days of visits. The others give
 * QuitThroughout a way to offer one reward, and it repeats the claim with ever later quits.
 */
#include <fstream>
#include <sstream>

#include "game/meta/daily_reward/DailyRewardManager.h"
#include "game/meta/daily_reward/DailyRewardSettings.h"
#include "game/meta/rewards/CurrencyRewards.h"
#include "game/meta/rewards/RewardSkin.h"
#include "game/world/worlds/WorldManager.h"
#include "support/MetaFixture.h"

namespace game {
namespace {

using namespace Shortcuts;
using playtest::CanTap;

/// Everything that a reward can add to.
struct Belongings {
    int coins = 0, gems = 0, cards = 0, skins = 0, weapons = 0;

    static Belongings Now() {
        // The two values fill coins and gems, the first two fields; the others start at 0 and are
        // summed up below.
        Belongings now{static_cast<int>(Inventory().GetMoney(MainCurrency())),
                       static_cast<int>(Inventory().GetMoney(HardCurrency()))};
        // Cards are counted by quantity, but skins and weapons by kind: each Unlocked adds 0 or 1.
        for (const auto& [type, module] : SaveData().DroneModulesData) now.cards += module.Quantity;
        for (const auto& [type, skin] : SaveData().PlayerSkinData) now.skins += skin.Unlocked;
        for (const auto& [type, weapon] : SaveData().AllWeaponData) now.weapons += weapon.Unlocked;
        return now;
    }
    // Works with the random values already drawn for the offer, so the amount is the one the claim
    // has to pay and not a new draw.
    void Add(const RewardBase& reward, const RewardRandomValue& drawn) {
        const int amount =
            reward.GetAmount({.MainCurrencyFactor = Get<WorldManager>()->GetCoinMultiplier(), .RandomData = drawn});
        // Whether a currency reward means coins or gems is read off its icon. Of the other
        // rewards, whatever is not a skin counts as cards.
        if (dynamic_cast<const CurrencyRewardBase*>(&reward)) {
            (reward.GetIcon().sprite == MainCurrency()->Icons.at("default") ? coins : gems) += amount;
        } else {
            (dynamic_cast<const RewardSkin*>(&reward) ? skins : cards) += amount;
        }
    }
    void Add(const MissionHandler& mission) {
        Add(*mission.MissionDefinition().Reward, mission.MissionData().RandomData);
    }
    // Reads the current day from the save, so it must be called on the day of the claim.
    void AddToday() {
        const DailyRewardDayData& day = *DailyRewardManager::Day(SaveData().DailyRewardDay);
        Add(*Get<DailyRewardSettings>()->GetRewardForId(day.RewardStandardId)->RewardBase, day.RandomDataStandard);
    }
    void Buy(const DailyDeal& deal) {
        gems -= deal.GetPrice();
        // The assignment belongs to the last operand, so coins grow only if the deal is not a
        // weapon.
        deal.DealType() == DailyDealType::WEAPON ? ++weapons : coins += deal.GetCoins();
    }

    bool operator==(const Belongings&) const = default;
    // Lets a failed comparison print the amounts of both sides.
    friend std::ostream& operator<<(std::ostream& out, const Belongings& b) {
        return out << fmt::format("{} coins, {} gems, {} cards, {} skins, {} weapons", b.coins, b.gems, b.cards,
                                  b.skins, b.weapons);
    }
};

class DailyVisitsTest : public MetaFixture {
protected:
    // The saved day counts from 0 and the slots from 1, so day 0 is "Day1/Standard".
    static std::string TodaysSlot() { return fmt::format("Day{}/Standard", Save().DailyRewardDay + 1); }

    void ClaimDailyReward() {
        EXPECT_TRUE(IsLit("OpenDailyReward"));
        Open("OpenDailyReward", "DailyRewardScreen");
        m_expected.AddToday();
        Claim(TodaysSlot());
        Claim(TodaysSlot());  // pays nothing
        Close("DailyRewardScreen");
        EXPECT_FALSE(IsLit("OpenDailyReward"));
    }
    void ClaimTwoMissions() {
        ASSERT_EQ(Missions().Handlers().size(), 3u);
        // The mission in the middle stays unfinished, so the claims also show that only finished
        // ones can be collected.
        for (int i : {0, 2}) {
            Complete(*Missions().Handlers()[i]);
            m_expected.Add(*Missions().Handlers()[i]);
        }
        // The lobby button lights up in a frame after the mission is completed, not within the
        // call.
        Game().Frames();
        EXPECT_TRUE(IsLit("OpenMissions"));
        Open("OpenMissions", "MissionScreen");
        Claim("MissionScreen/Collect");
        // The first mission's button is gone by now, so the same name finds the second one.
        Claim("MissionScreen/Collect");
        EXPECT_FALSE(CanTap("MissionScreen/Collect"));
        Close("MissionScreen");
        EXPECT_FALSE(IsLit("OpenMissions"));
    }
    void ClaimAchievement(int index) {
        Complete(*Achievements().Handlers().at(index));
        m_expected.Add(*Achievements().Handlers().at(index));
        Open("OpenAchievements", "AchievementScreen");
        // The entry may lie outside the visible part of the list, so the list is dragged until its
        // button can be tapped. After 20 drags the loop gives up, and the claim below fails.
        for (int drags = 0; drags < 20 && !CanTap("AchievementScreen/Collect"); ++drags) {
            Game().Drag({0.5f, 0.2f}, {0.5f, 0.5f}, 0.6);
            Game().Wait(1);
        }
        Claim("AchievementScreen/Collect");
        EXPECT_FALSE(CanTap("AchievementScreen/Collect"));
        Close("AchievementScreen");
        EXPECT_FALSE(IsLit("OpenAchievements"));
    }
    void BuyDeal() {
        OpenDeals();
        ASSERT_EQ(DealDraw::TodayDeals().size(), 3u);
        // Index 1 is the deal that the screen calls "Deal#2", as the names count from 1.
        m_expected.Buy(*DealDraw::TodayDeals()[1]);
        Claim("Deal#2");
        Claim("Deal#2");  // takes nothing
        Close("IAPShopScreen");
    }

    /// The bytes of every stored file.
    std::string StoredData() {
        std::ostringstream all;
        for (const auto& file : std::filesystem::recursive_directory_iterator(Game().Device().DataFolder())) {
            // Empty files must be skipped: inserting a stream buffer that yields nothing sets the
            // fail bit of `all`, and all later files would be missing.
            if (file.is_regular_file() && file.file_size() > 0) all << std::ifstream(file.path()).rdbuf();
        }
        return all.str();
    }

    /// Quits after ever more frames of a claim, until the claim is over by then. `prepare` offers a reward, adds it to
    /// what is expected and names its button; `isClaimed` is asked after the restart.
    void QuitThroughout(const std::function<std::string()>& prepare, const std::function<bool()>& isClaimed) {
        constexpr int kStride = 11;  // the frames between differ only in how many shares are paid
        bool wasRunning = true;
        // Tries 0, 1, 2, 13, 24 and so on: frame by frame at the very start, then in strides. The
        // last round is the first one in which the claim was over before the quit.
        for (int frames = 0; wasRunning; frames += frames < 2 ? 1 : kStride) {
            SCOPED_TRACE(fmt::format("quit after {} frames", frames));
            // Taken anew in each round, since the rounds before have already paid out.
            m_expected = Belongings::Now();
            const std::string button = prepare();
            // Taken after the offer and before the tap, so any difference comes from the claim.
            const std::string stored = StoredData();
            Tap(button);
            Game().Frames(frames);
            // Input stays blocked for as long as the claim runs, which makes it the sign that the
            // quit falls into it.
            wasRunning = IsInputBlocked();
            // So a crash gives none of it.
            EXPECT_TRUE(!wasRunning || StoredData() == stored);
            // Nothing has been stored while the claim was running, so it is the orderly quit in
            // here that must write the whole reward.
            Restart();
            EXPECT_TRUE(isClaimed());
            ASSERT_EQ(Belongings::Now(), m_expected);
        }
    }

    Belongings m_expected;
};

TEST_F(DailyVisitsTest, ThreeWeeksPayEveryClaimOnce) {
    // Enough gems for a deal on each of the 21 days.
    BootMeta({.gems = 5000});
    m_expected = Belongings::Now();
    for (int day = 0; day < 21; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        // Day 9, for example, is week 1 and day 2, as 1 * 7 + 2 = 9.
        ASSERT_EQ(Save().DailyRewardWeek * 7 + Save().DailyRewardDay, day);
        ClaimDailyReward();
        ClaimTwoMissions();
        // A new index each day, because an achievement pays only once.
        ClaimAchievement(day);
        BuyDeal();
        ASSERT_EQ(Belongings::Now(), m_expected);

        // The night passes with the game closed, or left running.
        SkipTo(0.01);
        // The next daily reward comes at ten and not at midnight: at 9.9 the button must still be
        // dark, and 10.01 begins the next visit.
        SkipTo(9.9);
        if (day % 2 == 0) Restart();
        Game().Wait(0.5);
        EXPECT_FALSE(IsLit("OpenDailyReward"));
        SkipTo(10.01);
        // The night itself may neither pay nor take anything.
        ASSERT_EQ(Belongings::Now(), m_expected);
    }
    EXPECT_EQ(Save().DailyRewardWeek, 3);
}

TEST_F(DailyVisitsTest, QuittingDuringADailyRewardKeepsAllOfIt) {
    BootMeta();
    for (const char* reward : {"pool_coins", "pool_rifle"}) {
        QuitThroughout(
            [&] {
                *DailyRewardManager::Day(0) = {.RewardStandardId = reward, .RewardVIPId = "vip_gems"};
                // Has to follow the assignment, because it reads the new day. That assignment
                // replaces the whole day and so clears ClaimedStandard, which lets every round
                // claim again.
                m_expected.AddToday();
                Open("OpenDailyReward", "DailyRewardScreen");
                return TodaysSlot();
            },
            [] { return DailyRewardManager::Day(0)->ClaimedStandard; });
    }
}

TEST_F(DailyVisitsTest, QuittingDuringAMissionsRewardKeepsAllOfIt) {
    BootMeta();
    std::string id;
    QuitThroughout(
        [&] {
            while (!Missions().Handlers().empty()) Missions().FinishQuest(*Missions().Handlers().front());
            // With the old missions finished, the index back at 0 and the clock a day ahead, each
            // round is dealt fresh missions.
            Save().MissionIndex = 0;
            Game().MoveClock(kDay);
            Game().Frames(2);
            MissionHandler& mission = *Missions().Handlers().front();
            // Remembered for the check after the restart: the claimed mission must have left the
            // saved list, which then holds two and begins with another id.
            id = mission.MissionData().MissionId;
            Complete(mission);
            m_expected.Add(mission);
            Open("OpenMissions", "MissionScreen");
            return "MissionScreen/Collect";
        },
        [&] { return Save().ActiveMissions.size() == 2 && Save().ActiveMissions.front()->MissionId != id; });
}

TEST_F(DailyVisitsTest, QuittingDuringAnAchievementsRewardKeepsAllOfIt) {
    BootMeta();
    QuitThroughout(
        [&] {
            MissionHandler& achievement = *Achievements().Handlers().front();
            // Every round uses the same achievement, so the claim of the round before has to be
            // undone first.
            achievement.MissionData().Claimed = false;
            Complete(achievement);
            m_expected.Add(achievement);
            Open("OpenAchievements", "AchievementScreen");
            return "AchievementScreen/Collect";
        },
        [] { return Achievements().Handlers().front()->MissionData().Claimed; });
}

TEST_F(DailyVisitsTest, QuittingDuringADealKeepsAllOfIt) {
    BootMeta({.gems = 5000});
    QuitThroughout(
        [&] {
            // With the refresh dated now, the deal set below is not replaced by a new draw.
            Save().LastDailyDealRefreshTime = engine::DateTime::Now();
            // A single deal that is not yet taken, so its button is plain "Deal" without a number.
            Save().ActiveDailyDeals = {std::make_shared<DealSaveData>(DealSaveData{"coin_stack"})};
            m_expected.Buy(*DealDraw::TodayDeals().front());
            OpenDeals();
            return "Deal";
        },
        [] { return Save().ActiveDailyDeals.front()->Taken; });
}

}  // namespace
}  // namespace game
