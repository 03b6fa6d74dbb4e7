#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// Decides how often a module's cards are looted and how many a level takes.
enum class EDroneModuleRarity { COMMON, RARE, LEGENDARY };
BOOST_DESCRIBE_ENUM(EDroneModuleRarity, COMMON, RARE, LEGENDARY)

}  // namespace game
