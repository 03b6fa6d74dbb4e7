/*
 * Plays the opening tutorial by obeying its hints, and checks the intro scene and what it leaves
 * behind. PlayTutorial is the loop: NextHint waits for a hint, and Follow turns its name into a
 * walk, a tap or a fight until FTUEManager reports the end. What to do next is read from the
 * running game at each step, so the same loop also works when the game is restarted in between.
 */
#include <set>

#include "game/combat/crowd/CrowdController.h"
#include "game/combat/health/HealthBar.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/sections/Section.h"
#include "game/world/tutorial/FTUEArrow.h"
#include "game/world/tutorial/FTUEPointer.h"
#include "game/world/worlds/SCameraFollower.h"
#include "game/world/worlds/WorldLevel.h"
#include "game/world/worlds/WorldManager.h"
#include "playtest/bot/Bot.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using testing::ElementsAre;
using testing::IsEmpty;

/// A newcomer who does what the screen says, and nothing else.
class TutorialTest : public GameFixture {
protected:
    // An object that is missing and one that is switched off both count as not in the world.
    static bool IsInWorld(const std::string& name) {
        const auto object = Get<WorldManager>()->CurrentWorldInstance()->Owner().FindDescendant(name);
        return object && object->IsActive();
    }

    /// "move", the id of the arrow that shows, or nothing.
    static std::string Hint() {
        // The hint to move is a view of its own and not one of the arrows, so it is asked for
        // separately.
        if (IsShowing("MoveFTUE")) return "move";
        for (const auto& [id, arrow] : *FTUEArrow::FTUEArrows) {
            if (arrow->Owner().IsActive()) return id;
        }
        return {};
    }

    // The pause gives the hint of the last step time to go, or it would be read again. After the
    // end no hint is awaited, because none need come, and the result may be empty.
    std::string NextHint() {
        Game().Wait(2.5);
        if (!FTUEManager::IsFinished()) Await("a hint", [] { return !Hint().empty(); });
        return Hint();
    }

    /// From the middle of one room to the next, where the doors are.
    void WalkToArrow(const std::string& id) {
        // Rooms are told apart by x alone: a place at x = 7 belongs to the room around (9, 0), one
        // at x = 4.5 or less to the room around (0, 0).
        const auto middleOfRoom = [](Vec3 place) { return Vec2(place.x > 4.5f ? 9 : 0, 0); };
        Vec3 target = kZero;
        // An arrow can have several pointers, and the one whose "Look" is active marks the goal.
        // With none active the goal stays at the origin.
        for (const auto& pointer : FTUEArrow::FTUEArrows->at(id)->Owner().GetComponentsInChildren<FTUEPointer>()) {
            if (pointer->Owner().FindDescendant("Look")->IsActive()) target = pointer->Position();
        }
        // If both places are in the same room the two stops are equal, and the second walk changes
        // nothing.
        for (const Vec2& stop : {middleOfRoom(Player().Position()), middleOfRoom(target)}) WalkTo(stop.x, stop.y);
        try {
            WalkTo(target.x, target.z);
        } catch (const playtest::Failure&) {
            // The hint is read anew here, since it can change from "merchant" to "upgradeButton"
            // on the way.
            if (Hint() != "upgradeButton" && id != "repair") throw;  // these two stop the player a little short
        }
    }

    /// The first level is won by standing still. In later ones the horde breaks a plank and is then struck down.
    void Fight() {
        StartLevel();
        // Read once before the fight, so that it keeps its value however the index moves with the
        // victory.
        const bool isFirst = LevelManager().CurrentLevelIndex() == 0;
        // Takes off one point at a time and stops as soon as a repair is possible, so the repair
        // lesson finds something to do.
        for (const auto& barricade : Get<BarricadeManager>()->Barricades) {
            while (!isFirst && !barricade->CanBeRepaired()) barricade->TakeDamage(1);
        }
        // Strikes at every poll, so zombies that appear later are caught as well.
        const auto isWon = [&] {
            for (ZombieInfo& zombie : Get<CrowdController>()->Zombies()) {
                if (!isFirst) zombie.Hurt(zombie.MaxHealth + 1, &Player());
            }
            return State() == VeskLib::EGameState::VICTORY;
        };
        Await("the victory", isWon, 120);
        // Frugal spending on the way back leaves the coins for the lessons.
        playtest::Bot(Game(), playtest::Spending::Frugal).ReachLobby();
    }

    void Follow(const std::string& hint) {
        const auto workshop = Section::Find("Z1-3");
        if (hint == "move") {
            WalkTo(-1, 1.8f);
        } else if (hint == "upgradeButton") {
            Tap("DamageButton");
        } else if (hint == "start_button" || (hint == "second_section" &&
                                              Coins() < static_cast<float>(workshop->Cost() - workshop->CoinSpent()))) {
            // Also the answer when the second section cannot be paid off yet. With a cost of 50
            // and 20 already spent, 29 coins mean another fight, while 30 are enough to walk
            // there.
            Fight();
        } else {
            WalkToArrow(hint);
            // Coins are handed over while the player stands at the place, so leaving at once would
            // cut the payment short.
            Game().Wait(2);
        }
    }

    /// Returns the hints that were followed, without repeats.
    std::vector<std::string> PlayTutorial(bool restartAtEveryStep) {
        std::vector<std::string> followed;
        std::set<std::pair<std::string, std::size_t>> restartedAt;
        // The limit turns a hint that never goes away into a wrong result instead of an endless
        // loop.
        for (int step = 0; step < 40; ++step) {
            const std::string hint = NextHint();
            if (FTUEManager::IsFinished()) break;
            // A step is known by its hint and the number of saved tags. The first time a pair is
            // seen the game restarts, and the next time the hint is followed. "start_button" comes
            // up several times, but with more tags it counts as a new step.
            if (restartAtEveryStep && restartedAt.emplace(hint, SaveData().FTUETags.size()).second) {
                Restart();
                continue;
            }
            // Only repeats in a row are dropped, so "start_button" can still appear three times in
            // the list.
            if (followed.empty() || followed.back() != hint) followed.push_back(hint);
            Follow(hint);
        }
        return followed;
    }
};

TEST_F(TutorialTest, TheIntroBlowsUpTheBridgeAndLeavesThePlayerSafeAtHome) {
    Boot({.tutorialDone = false, .awaitsIntro = false});
    ASSERT_TRUE(WorldScenario::IsPlayingScenario());
    EXPECT_THAT(playtest::TappableElements(), IsEmpty());

    int onTheBridge = 0;
    Await("the blast", [&] {
        if (!IsInWorld("Bridge")) return true;
        // The count starts anew at every poll. Once the bridge is gone the function returns before
        // this line, so the last count taken while it stood is kept.
        onTheBridge = 0;
        // Counts zombies with z strictly between 23 and 31; each comparison adds 0 or 1.
        for (ZombieInfo& zombie : Get<CrowdController>()->Zombies())
            onTheBridge += std::abs(zombie.Position().z - 27) < 4;
        return false;
    });
    EXPECT_GE(onTheBridge, 12);
    EXPECT_EQ(Get<CrowdController>()->Zombies().Count(), 0);

    Await("the end", [] { return !WorldScenario::IsPlayingScenario(); });
    EXPECT_EQ(NextHint(), "move");
    EXPECT_THAT(playtest::TappableElements(), testing::SizeIs(testing::Le(1))) << "only the settings";
    // The victims of the blast must not be credited to the player.
    EXPECT_EQ(SaveData().KillCount, 0);
    EXPECT_EQ(SaveData().CurrentWeapon, WeaponType::RIFLE);
    // From here on the checks are about what the scene could leave changed: the view, the ban on
    // shooting and the health bar.
    EXPECT_FLOAT_EQ(Get<SCameraFollower>()->GetFOV(), 50);
    EXPECT_FALSE(Player().PreventShoot.HasToken());
    EXPECT_TRUE(Player().HealthBar()->Owner().IsActive());
    EXPECT_THROW(WalkTo(0, 7), playtest::Failure) << "the door is boarded up";
}

TEST_F(TutorialTest, ALateArrivalFindsTheBridgeDownAndGetsNoLessons) {
    Boot({.level = 4, .tutorialDone = false});
    Game().Wait(1);
    EXPECT_FALSE(IsInWorld("Bridge"));
    EXPECT_FALSE(IsInWorld("Dynamite"));
    EXPECT_TRUE(IsInWorld("Wreck"));
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(playtest::CanTap("Start"));
    EXPECT_TRUE(playtest::CanTap("OpenDailyReward"));
}

TEST_F(TutorialTest, AFreshSaveIsLedThroughEveryLesson) {
    Boot({.tutorialDone = false});
    EXPECT_THAT(PlayTutorial(false),
                ElementsAre("move", "start_button", "first_section", "merchant", "upgradeButton", "start_button",
                            "repair", "start_button", "second_section", "shotgun"));
    EXPECT_TRUE(FTUEManager::IsFinished());
    EXPECT_EQ(Hint(), "");
}

TEST_F(TutorialTest, ItIsFinishedAfterARestartAtEveryStep) {
    Boot({.tutorialDone = false});
    EXPECT_THAT(PlayTutorial(true), testing::IsSupersetOf({"first_section", "upgradeButton", "shotgun"}));
    // The restarts may neither lose a tag nor store one twice.
    EXPECT_EQ(SaveData().FTUETags.size(), 9);
    Restart();
    EXPECT_EQ(NextHint(), "");
    EXPECT_TRUE(IsShowing("CoinScreen"));
    StartLevel();
}

TEST_F(TutorialTest, APartPaidFirstRoomIsStillOfferedAfterARestart) {
    // The save claims that the player has just been sent to the first room with six coins, fewer
    // than it costs.
    Boot({.level = 1, .coins = 6, .tutorialDone = false, .prepare = [](GameSaveData& save) {
              save.FTUETags = {FTUETag::kGameStarted, FTUETag::kMoneyFirstSection};
          }});
    Follow(NextHint());
    // All six coins are in the room now, so only the stored part payment can tell the restarted
    // game about them.
    ASSERT_EQ(Coins(), 0);
    Restart();
    EXPECT_EQ(NextHint(), "first_section");
    EXPECT_FALSE(Section::Find("Z1-2")->Hidden());
}

}  // namespace
}  // namespace game
