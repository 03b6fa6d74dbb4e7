#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Describe.h"
#include "playtest/bot/Bot.h"

namespace playtest {

/// How one level went. The names are those of its JSON line.
struct LevelRecord {
    int level = 0;  ///< Its index.
    int world = 0;
    bool won = false;
    bool arena = false;
    int attempts = 0;
    int revives = 0;
    int seconds = 0;       ///< Of the last attempt.
    int peak_zombies = 0;  ///< Alive at once.
    int breaches = 0;      ///< Barricades that were down at the end of an attempt.
    int wounds = 0;        ///< Hits that the player took.
    int coins = 0;         ///< These two: in hand afterwards.
    int gems = 0;
    std::string weapon;
    std::vector<std::string> bought;  ///< Before and between the attempts.
    int for_sale = 0;                 ///< Offers for coins that were left as the last attempt began.

    DESCRIBE(LevelRecord, (), level, world, won, arena, attempts, revives, seconds, peak_zombies, breaches, wounds,
             coins, gems, weapon, bought, for_sale)
};

/// A level that has beaten the bot so often has stopped it.
inline constexpr int kMostAttempts = 8;

/// Has the bot play on from the save until the level to play has the index `levels`, and reports each level as it ends.
/// Throws Failure when the bot is stuck, and after reporting the level that stopped it.
void PlayCampaign(Session& session, int levels, Spending spending,
                  const std::function<void(const LevelRecord&)>& report);

}  // namespace playtest
