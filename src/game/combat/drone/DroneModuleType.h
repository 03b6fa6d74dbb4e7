#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// The modules that the drone can carry, one at a time.
enum class EDroneModuleType { RIFLE, GRENADE_LAUNCHER, FREEZER, SHIELD, LASERGUN, TESLA };
BOOST_DESCRIBE_ENUM(EDroneModuleType, RIFLE, GRENADE_LAUNCHER, FREEZER, SHIELD, LASERGUN, TESLA)

}  // namespace game
