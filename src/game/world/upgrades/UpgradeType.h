#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// The global upgrades, bought with coins in the lobby.
enum class EUpgradeType { DAMAGE, FIRE_RATE, PLAYER_HEALTH, PLAYER_SPEED, BARRICADE_HEALTH, TRAP };
BOOST_DESCRIBE_ENUM(EUpgradeType, DAMAGE, FIRE_RATE, PLAYER_HEALTH, PLAYER_SPEED, BARRICADE_HEALTH, TRAP)

}  // namespace game
