#pragma once

#include "engine/base/Math.h"

namespace engine {

/// How far a bone is from its rest pose. Clips hold offsets, so one clip suits figures of any proportions.
struct PoseOffset {
    Vec3 move = kZero;        ///< In the parent's axes.
    Quat turn = kNoRotation;  ///< About the bone's own axes.
    Vec3 scale = kOne;
    float active = 1;  ///< The object is active from one half up.
};

inline PoseOffset Mix(const PoseOffset& from, const PoseOffset& to, float t) {
    const float shortWay = glm::dot(from.turn, to.turn) < 0 ? -t : t;
    return {LerpUnclamped(from.move, to.move, t), glm::normalize(from.turn * (1 - t) + to.turn * shortWay),
            LerpUnclamped(from.scale, to.scale, t), LerpUnclamped(from.active, to.active, t)};
}

}  // namespace engine
