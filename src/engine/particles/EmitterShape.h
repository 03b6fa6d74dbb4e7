#pragma once

#include "engine/base/Describe.h"
#include "engine/base/Random.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(EmitterKind, Sphere, Dome, Fountain, Jet, Circle, Disc, Box)

/// Where particles are born and which way they leave, in the emitter's own axes.
struct EmitterShape {
    struct Birth {
        Vec3 position;
        Vec3 direction;
    };

    EmitterKind kind = EmitterKind::Sphere;
    float radius = 0;
    bool edge = false;  ///< Born on the rim or the surface only.
    float angle = 20;   ///< Degrees from the axis of a fountain or a jet.
    Vec3 size = kOne;   ///< Of a box.

    /// Round shapes place it at `heading`, in radians about their axis.
    Birth Draw(Generator& random, float heading) const;

    DESCRIBE(EmitterShape, (), kind, radius, edge, angle, size)
};

}  // namespace engine
