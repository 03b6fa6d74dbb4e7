#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Easing.h"

namespace engine {

/// An offset that leaves zero, swings about and comes back: the shape of a punch or a shake. Four components, so that
/// it serves colours too.
class Swings {
public:
    Swings() = default;
    /// Out to `punch`, then to and fro with ever smaller and slower swings; at least two. `elasticity` (0 to 1) is how
    /// far it passes zero on the way back.
    static Swings Punch(Vec4 punch, int count, float elasticity);
    /// To and fro within `strength` on each axis; each swing turns back, give or take `randomness` degrees.
    static Swings Shake(Vec3 strength, int count, float randomness, bool fadeOut);

    /// `progress` runs from 0 to 1; `ease` shapes each single swing.
    Vec4 Evaluate(float progress, EasingType ease = EasingType::QUAD_OUT) const;

private:
    struct Turn {
        float time;
        Vec4 offset;
    };

    std::vector<Turn> m_turns;
};

}  // namespace engine
