#pragma once

#include <boost/describe/enum.hpp>

namespace game {

/// What can be built on a trap section.
enum class TrapType { SPIKES, FIRE };
BOOST_DESCRIBE_ENUM(TrapType, SPIKES, FIRE)

}  // namespace game
