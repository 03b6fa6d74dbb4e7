#pragma once

#include <vector>

#include "game/combat/crowd/ZombieType.h"

namespace game {

class ZombieGameLevel;

/// What a kind costs of a procedural level's budget. Throws std::out_of_range for bosses, gold and gem zombies.
float PointsPerZombie(EZombieType zombieType);

/// The zombies of one attempt at a level: those of its spawn table, then those that its budget buys. Draws from the
/// run's generator.
std::vector<EZombieType> DrawZombieList(const ZombieGameLevel& level, int levelIndex);

}  // namespace game
