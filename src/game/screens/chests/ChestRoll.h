/*
 * Turns reward formulas into whole amounts of coins and gems for chests. The formula's value at
 * the current level is spread at random, scaled, and rounded only at the end. Coins also take the
 * world's multiplier, gems don't.
 */
#pragma once

#include "engine/base/Random.h"
#include "game/Shortcuts.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

/// A formula's value at the current level, give or take a random share `spread` of it.
template <class Formula>
float RollAtLevel(const Formula& formula, float spread) {
    const float value = formula.Evaluate({{"level", Shortcuts::LevelManager().CurrentLevelIndex()}});
    // A value of 100 with a spread of 0.2 gives between 80 and 120.
    return value * engine::Random().Range(1 - spread, 1 + spread);
}

template <class Formula>
int RollChestCoins(const Formula& formula, float multiplier = 1) {
    const float coins = RollAtLevel(formula, Shortcuts::GameParameters().TreasureChestCoinRandomPercentage);
    return engine::RoundToInt(coins * Shortcuts::Get<WorldManager>()->GetCoinMultiplier() * multiplier);
}

template <class Formula>
int RollChestGems(const Formula& formula, float multiplier = 1) {
    return engine::RoundToInt(RollAtLevel(formula, Shortcuts::GameParameters().TreasureChestGemRandomPercentage) *
                              multiplier);
}

}  // namespace game
