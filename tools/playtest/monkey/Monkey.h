#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Describe.h"

namespace playtest {

class Session;

/// What the monkey did and met. The names are those of the last line's JSON.
struct MonkeyRecord {
    int moves = 0;
    int restarts = 0;
    std::vector<std::string> faults;  ///< Each error that was logged, once, with the time and move that first drew it.

    DESCRIBE(MonkeyRecord, (), moves, restarts, faults)
};

/// Maltreats the game for so many simulated minutes, and then has the bot reach the lobby and play a level to its end.
/// Throws Failure at a dead end, at a balance that is negative or not finite, and, last, when an error was logged;
/// `record` is kept up to date until then. The same seed makes the same moves.
void RunMonkey(Session& session, double minutes, std::uint64_t seed, MonkeyRecord& record);

}  // namespace playtest
