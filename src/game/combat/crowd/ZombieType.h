#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// The kinds of zombie. Saved kill counts are indexed by these values, so new kinds go at the end.
enum class EZombieType { NORMAL, FAST, FAT, BOSS, KAMIKAZE, GOLD, GEM, SPITTER, BOSS_SPITTER, FROZEN, BOSS_FROZEN };
BOOST_DESCRIBE_ENUM(EZombieType, NORMAL, FAST, FAT, BOSS, KAMIKAZE, GOLD, GEM, SPITTER, BOSS_SPITTER, FROZEN,
                    BOSS_FROZEN)

}  // namespace game
