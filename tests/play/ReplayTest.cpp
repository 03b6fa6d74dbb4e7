/*
 * Checks that a fight can be repeated exactly from its seed and its touches, by comparing hashes
 * of the state at the end. It also checks that a walk that cannot arrive is reported as a failure.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/storage/Json.h"
#include "playtest/Report.h"
#include "playtest/Script.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class Replay : public GameFixture {
protected:
    std::string HashOfAFight(std::uint64_t seed) {
        Boot({.level = 2, .session = {.seed = seed}});
        std::istringstream script("walk -1.5 1\ntap Start\nwait 12");
        std::ostringstream out;
        playtest::RunScript(Game(), script, out);
        // These checks show that the script really moved the player and started the fight;
        // otherwise two equal hashes would prove little.
        EXPECT_NEAR(Player().Position().x, -1.5f, 0.5f);
        EXPECT_THAT(engine::WriteJson(playtest::DescribeState(Game())), testing::HasSubstr(R"("state":"INGAME")"));
        EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty());
        return playtest::StateHash();
    }
};

TEST_F(Replay, TheSameSeedAndTouchesGiveTheSameFight) {
    const std::string first = HashOfAFight(5);
    EXPECT_EQ(HashOfAFight(5), first);
    EXPECT_NE(HashOfAFight(6), first);
}

TEST_F(Replay, AWalkIntoAWallFails) {
    Boot({.level = 1});
    EXPECT_THROW(WalkTo(-30, 0), playtest::Failure);
}

}  // namespace
}  // namespace game
