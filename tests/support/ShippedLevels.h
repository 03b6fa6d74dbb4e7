#pragma once

#include <string_view>

/// The shipped campaign as its content lays it out, read from the assets folder without starting the game. A test
/// that asks here for "the first level of the second world" or "a bonus level" still means that level after levels
/// are added or moved. Every answer is a level index; what is not there throws.
namespace test::levels {

/// The length of the level list, which is the index after the last level.
int Count();
int Last();

/// Worlds are counted from 0, in the order of the world list, or named by path: "worlds/harbour".
int FirstOfWorld(int world);
int FirstOfWorld(std::string_view world);
int LastOfWorld(int world);

/// The `nth` level, counted from 0, with that tag.
int Tagged(std::string_view tag, int nth = 0);
inline int Bonus(int nth = 0) {
    return Tagged("bonus", nth);
}
inline int Boss(int nth = 0) {
    return Tagged("boss", nth);
}
/// The first level after `index` that has no tag.
int OrdinaryAfter(int index);

/// The shipped value of a game parameter that holds a level index.
int Parameter(std::string_view name);
/// From which the lobby shows the mission button.
inline int FirstWithMissions() {
    return Parameter("ShowAfterLevelIndex");
}

}  // namespace test::levels
