/*
 * Lets a monkey play booted games for some minutes and expects neither a failure nor a recorded
 * fault. The last test turns this round and shows that a logged error does fail a run.
 */
#include "playtest/monkey/Monkey.h"
#include "support/GameFixture.h"
#include "support/ShippedLevels.h"

namespace game {
namespace {

class MonkeyTest : public GameFixture {
protected:
    void Maltreat(double minutes) {
        playtest::MonkeyRecord record;
        EXPECT_NO_THROW(playtest::RunMonkey(Game(), minutes, 1, record));
        EXPECT_THAT(record.faults, testing::IsEmpty());
    }
};

TEST_F(MonkeyTest, ANewGameSurvives) {
    Boot({.tutorialDone = false, .awaitsIntro = false});
    Maltreat(3);
}

TEST_F(MonkeyTest, AGameWithEveryMenuOpenAndMoneyToSpendSurvives) {
    Boot({.level = test::levels::FirstWithMissions(), .coins = 5000, .gems = 500});
    Maltreat(4);
}

TEST_F(MonkeyTest, ALoggedErrorFailsTheRunAndIsListedOnce) {
    Boot();
    for (int time = 0; time < 2; ++time) engine::Log::Error("out of planks");
    playtest::MonkeyRecord record;
    // Zero minutes of play are enough, as the errors are already logged. The same text logged
    // twice must give one entry.
    EXPECT_THROW(playtest::RunMonkey(Game(), 0, 1, record), playtest::Failure);
    EXPECT_THAT(record.faults, testing::ElementsAre(testing::StartsWith("out of planks")));
}

}  // namespace
}  // namespace game
