#pragma once

#include <cmath>

#include "engine/base/Random.h"

namespace VeskLib::RandomUtil {

/// A Poisson-distributed count whose mean is `lambda`.
inline int Poisson(float lambda) {
    const float limit = std::exp(-lambda);
    int count = 0;
    for (float product = engine::Random().Value(); product > limit; product *= engine::Random().Value()) ++count;
    return count;
}

}  // namespace VeskLib::RandomUtil
