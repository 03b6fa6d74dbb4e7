#pragma once

#include <string_view>

#include "engine/base/RunLocal.h"

/// Named counters for a developer to fill while profiling. The game itself leaves them at zero.
namespace game::GameProfilerStats {

struct Counter {
    std::string_view name;
    engine::RunLocal<int> value{};
};

inline Counter ActiveZombie{"Active Zombie"};
inline Counter VisibleZombie{"Visible Zombie"};

}  // namespace game::GameProfilerStats
