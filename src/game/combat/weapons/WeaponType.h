/*
 * Lists the weapon types and describes them to Boost, which makes the enumerators and their names
 * available to generic code.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// Every weapon that the player can hold.
enum class WeaponType {
    RIFLE,
    SHOTGUN,
    ROCKET_LAUNCHER,
    DESERT_EAGLE,
    UZI,
    KATANA,
    FLAME_THROWER,
    SHURIKEN,
    QUAD_ROCKET_LAUNCHER,
    CROSSBOW,
    LASERGUN,
    LIGHT_SABER,
    THUNDER_HAMMER,
    MINIGUN,
    GRENADE_LAUNCHER,
    DYNAMITE
};
// A new weapon must be added here too: one left out still compiles but is missing from the
// description.
BOOST_DESCRIBE_ENUM(WeaponType, RIFLE, SHOTGUN, ROCKET_LAUNCHER, DESERT_EAGLE, UZI, KATANA, FLAME_THROWER, SHURIKEN,
                    QUAD_ROCKET_LAUNCHER, CROSSBOW, LASERGUN, LIGHT_SABER, THUNDER_HAMMER, MINIGUN, GRENADE_LAUNCHER,
                    DYNAMITE)

}  // namespace game
