#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace engine {

/// One live particle, in its system's space. Size and colour are those at birth; the system's curves act when drawing.
struct Particle {
    Vec3 position = kZero;
    Vec3 velocity = kZero;
    Quat rotation = kNoRotation;
    float roll = 0;  ///< Degrees, at birth.
    float spin = 0;  ///< Degrees a second.
    float size = 1;
    Color color = kWhite;
    float remainingLife = 0;  ///< Seconds. It dies in the update in which this runs out.
    float startLife = 0;
    /// These two belong to whoever steers the particles; the system never reads them.
    std::uint32_t seed = 0;
    Vec3 spare = kZero;

    /// From 0 at birth to 1 at death.
    float Age() const { return startLife > 0 ? 1 - Clamp01(remainingLife / startLife) : 1; }
};

}  // namespace engine
