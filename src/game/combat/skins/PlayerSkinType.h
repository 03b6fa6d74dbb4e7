#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// The player's skins. CYBORG to VIP have a model and a perk of their own; the rest colour the shared body.
enum class EPlayerSkinType {
    DEFAULT,
    ORANGE,
    RED,
    YELLOW,
    GREEN,
    CYAN,
    PURPLE,
    PINK,
    CYBORG,
    PIRATE,
    RAMBO,
    FUTURISTIC_FEMALE,
    NINJA,
    VIP,
    RAINBOW,
    BICOLOR_SCARLET,
    BICOLOR_EMERALD,
    GHOST,
    GALAXY,
    NEON,
    WATER,
    LAVA,
    CANDY,
    BEACH,
    LEMONADE
};
BOOST_DESCRIBE_ENUM(EPlayerSkinType, DEFAULT, ORANGE, RED, YELLOW, GREEN, CYAN, PURPLE, PINK, CYBORG, PIRATE, RAMBO,
                    FUTURISTIC_FEMALE, NINJA, VIP, RAINBOW, BICOLOR_SCARLET, BICOLOR_EMERALD, GHOST, GALAXY, NEON,
                    WATER, LAVA, CANDY, BEACH, LEMONADE)

}  // namespace game
