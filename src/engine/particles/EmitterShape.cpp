/*
 * Picks a random starting point and a unit direction for a new particle, according to the
 * emitter's kind. Draw sends ball shapes to InBall and flat ones to InDisc, laying the latter on
 * the ground where needed, and handles the box itself. Only the flat shapes use the heading.
 */
#include "engine/particles/EmitterShape.h"

namespace engine {
namespace {

using Birth = EmitterShape::Birth;

Birth InBall(const EmitterShape& shape, Generator& random) {
    Vec3 direction = random.OnUnitSphere();
    // Mirrors the lower half upwards, which keeps the spread even.
    if (shape.kind == EmitterKind::Dome) direction.y = std::abs(direction.y);
    // The cube root fills the volume evenly, as most of it lies far out: a draw of 0.125 lands at
    // half the radius.
    return {direction * (shape.radius * (shape.edge ? 1 : std::cbrt(random.Value()))), direction};
}

/// In the xy plane; a cone leaves it along z, leaning further the nearer the rim it starts.
Birth InDisc(const EmitterShape& shape, bool isCone, float heading, Generator& random) {
    const Vec3 outwards(std::cos(heading), std::sin(heading), 0);
    // The square root does the same for an area: 0.25 gives half the radius. The lean grows with
    // it, so an angle of 20 degrees leans 10 there.
    const float reach = shape.edge ? 1 : std::sqrt(random.Value());
    const float lean = shape.angle * reach * kDegToRad;
    return {outwards * (shape.radius * reach),
            isCone ? outwards * std::sin(lean) + kForward * std::cos(lean) : outwards};
}

// Swapping y and z turns the upright disc level and its z axis into up.
Birth LaidFlat(const Birth& birth) {
    const auto swapYZ = [](Vec3 v) { return Vec3(v.x, v.z, v.y); };
    return {swapYZ(birth.position), swapYZ(birth.direction)};
}

}  // namespace

Birth EmitterShape::Draw(Generator& random, float heading) const {
    switch (kind) {
        case EmitterKind::Sphere:
        case EmitterKind::Dome: return InBall(*this, random);
        case EmitterKind::Jet:
        case EmitterKind::Disc: return InDisc(*this, kind == EmitterKind::Jet, heading, random);
        case EmitterKind::Fountain:
        case EmitterKind::Circle: return LaidFlat(InDisc(*this, kind == EmitterKind::Fountain, heading, random));
        case EmitterKind::Box: break;
    }
    // Subtracting a half centres the box on the emitter, so a size of 2 spans -1 to 1.
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, kUp};
}

}  // namespace engine
