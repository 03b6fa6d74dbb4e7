#pragma once

#include "engine/base/Math.h"

namespace game {

/// Where a shooter looks for zombies. A zombie exactly at the range is within it.
struct TargetSearch {
    enum class Measure {
        Ground,  ///< Horizontally, plus `kGroundBias`: the player and the allied shooters.
        Space,   ///< In three dimensions: the drone.
    };
    static constexpr float kGroundBias = 0.01f;

    engine::Vec3 from;
    float sqrRange;
    Measure measure = Measure::Ground;

    float SqrDistance(engine::Vec3 point) const {
        return measure == Measure::Space ? engine::SqrLength(point - from)
                                         : engine::SqrLength(engine::Flat(point - from)) + kGroundBias;
    }
};

}  // namespace game
