/*
 * Works out where the copies of a model shape go and builds the triangles of a single shape.
 * LayOutCopies takes scattered or listed offsets, repeats each, varies each repeat and finally
 * adds the mirror images. MakeSolid chooses a basic solid, then tapers, roughens, facets and poses
 * it, in that order. The layout draws its chances from one seeded generator, so changing the order
 * of the draws changes existing models.
 */
#include "engine/render/ShapeLayout.h"

#include "engine/base/Random.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int kTriesPerScattered = 30;
constexpr float kDetailForBevels = 0.5f;  // at or below it they are left out

std::vector<Vec3> Scattered(const ModelShape::Scatter& scatter, Vec3 centre, Generator& random) {
    std::vector<Vec3> offsets;
    // Crowded areas may have no room left, so the tries are limited: a count of 10 gets 300, and
    // fewer than 10 offsets may come back.
    for (int tries = scatter.count * kTriesPerScattered; tries > 0 && std::ssize(offsets) < scatter.count; --tries) {
        const Vec3 offset{random.Range(-0.5f, 0.5f) * scatter.area.x, 0, random.Range(-0.5f, 0.5f) * scatter.area.y};
        const Vec3 spot = centre + offset;
        const auto covers = [&](Vec4 area) {
            // A clear area holds its centre in x and z, then its full widths: (2, 0, 4, 6) keeps x
            // from 0 to 4 and z from -3 to 3 free. It is tested against the final spot, while the
            // spacing is tested between offsets.
            return std::abs(spot.x - area.x) < area.z / 2 && std::abs(spot.z - area.y) < area.w / 2;
        };
        const auto crowds = [&](Vec3 other) { return Distance(other, offset) < scatter.spacing; };
        if (std::ranges::none_of(scatter.clear, covers) && std::ranges::none_of(offsets, crowds))
            offsets.push_back(offset);
    }
    return offsets;
}

ShapeCopy Varied(const ModelShape& shape, const Mat4& place, Generator& random) {
    const ModelShape::Vary& vary = shape.vary;
    const auto either = [&](float reach) { return random.Range(-reach, reach); };
    // Braces fix the order in which the numbers are drawn.
    const Vec3 move{either(vary.move.x), either(vary.move.y), either(vary.move.z)};
    const Vec3 turn{either(vary.tilt), either(vary.turn), either(vary.tilt)};
    // One factor serves all three axes, so proportions stay: a variation of 0.1 gives 0.9 to 1.1
    // times the scale.
    const Vec3 scale = shape.scale * (1 + either(vary.scale));
    return {place * Compose(move, Euler(turn) * Euler(shape.rotate.degrees), scale), 1 + either(vary.shade), false,
            random.Next()};
}

void AddMirrors(std::vector<ShapeCopy>& copies, const std::string& axes) {
    for (char axis : axes) {
        Vec3 flip = kOne;
        // The letters x, y and z become the indices 0, 1 and 2; other letters would write outside
        // the vector.
        flip[axis - 'x'] = -1;
        // The count is taken before the loop because the list grows in it. One copy with "xz"
        // becomes two and then four.
        for (std::size_t index = 0, count = copies.size(); index < count; ++index) {
            ShapeCopy copy = copies[index];
            // Multiplying from the left mirrors across the origin of the space that lists the
            // shape, not across the shape's own middle.
            copy.matrix = glm::scale(Mat4(1), flip) * copy.matrix;
            copy.swapsSides ^= axis == 'x';
            copies.push_back(copy);
        }
    }
}

Solid Stretched(Solid solid, Vec3 scale) {
    for (Solid::Point& point : solid.points) {
        point.position *= scale;
        // Normals divide by the scale where positions multiply, which keeps them upright on a
        // stretched surface. The lower limit avoids dividing by zero on a flattened axis.
        point.normal = glm::normalize(point.normal / glm::max(scale, 1e-4f));
    }
    return solid;
}

Solid MakeBareSolid(const ModelShape& shape, float detail) {
    const float bevel = detail > kDetailForBevels ? shape.bevel : 0;
    const auto sidesFor = [&](float radius) {
        const float wanted = shape.sides > 0 ? float(shape.sides) : Clamp(6 + 12 * radius, 6.0f, 16.0f);
        // Without a given count, a radius of 0.5 wants 12 sides, and half the detail makes it 6,
        // with at least 4 left. A given count may fall to 4, or to 3 if it was 3, so a prism stays
        // a prism.
        return std::max(RoundToInt(wanted * detail), std::clamp(shape.sides, 3, 4) + (shape.sides == 0));
    };
    const auto round = [&](auto make, Vec3 radii) {
        // Built with a radius of 1 and stretched, so that one maker serves unequal radii; the
        // largest radius decides the count of sides.
        return Stretched(make(1, sidesFor(std::max({radii.x, radii.y, radii.z}))), radii);
    };
    // The first kind that is set wins, so the order of these tests matters when a shape names
    // several.
    if (shape.box) return solids::Box(*shape.box, bevel);
    if (shape.sphere) return round(solids::Sphere, *shape.sphere);
    if (shape.dome) return round(solids::Dome, *shape.dome);
    if (shape.cylinder)
        return solids::Cylinder(shape.cylinder->x, shape.cylinder->y, bevel, sidesFor(shape.cylinder->x));
    if (shape.rod) return solids::Cylinder(*shape.rod, Distance(shape.from, shape.to), bevel, sidesFor(*shape.rod));
    if (shape.cone) return solids::Cone(shape.cone->x, shape.cone->y, sidesFor(shape.cone->x));
    if (shape.capsule) return solids::Capsule(shape.capsule->x, shape.capsule->y, sidesFor(shape.capsule->x));
    if (shape.torus) return solids::Torus(shape.torus->x, shape.torus->y, sidesFor(shape.torus->x));
    if (shape.ring || shape.disc) {
        // A disc is a ring with an inner radius of 0. The profile runs from the outside in, which
        // makes the face look up.
        const Vec2 radii = shape.ring.value_or(Vec2(0, shape.disc.value_or(0)));
        return solids::Lathe(std::array{Vec2(radii.y, 0), Vec2(radii.x, 0)}, sidesFor(radii.y) * (shape.sides ? 1 : 2));
    }
    if (!shape.lathe.empty())
        return solids::Lathe(shape.lathe, sidesFor(std::ranges::max(shape.lathe, {}, [](Vec2 p) { return p.x; }).x));
    if (!shape.extrude.empty()) return solids::Extrusion(shape.extrude, shape.depth);
    if (shape.quad) return solids::Quad(*shape.quad);
    return shape.plane ? solids::Plane(*shape.plane) : Solid();
}

}  // namespace

std::vector<ShapeCopy> LayOutCopies(const ModelShape& shape, std::uint64_t seed) {
    Generator random(shape.seed ? std::uint64_t(*shape.seed) : seed);
    const Vec3 at = shape.at + shape.on.value_or(kZero);
    std::vector<Vec3> offsets = shape.scatter ? Scattered(*shape.scatter, at, random) : shape.places;
    // No places means one copy at the origin, but a scatter that found no room stays empty.
    if (offsets.empty() && !shape.scatter) offsets.push_back(kZero);

    std::vector<ShapeCopy> copies;
    for (Vec3 offset : offsets) {
        for (int index = 0; index < shape.repeat.count; ++index) {
            const auto steps = float(index);
            const Mat4 repeated =
                Compose(offset + shape.repeat.step * steps, Euler(shape.repeat.turn.degrees * steps), kOne);
            // The shape's own position is applied inside the turn, so repeats circle round the
            // offset: at (1, 0, 0), with four repeats of 90 degrees about y, they stand on a
            // circle of radius 1.
            copies.push_back(Varied(shape, glm::translate(repeated, at), random));
        }
    }
    // Mirroring comes last, so a mirror image shares the variation and the seed of its original.
    AddMirrors(copies, shape.mirror);
    return copies;
}

Solid MakeSolid(const ModelShape& shape, float detail) {
    Solid solid = MakeBareSolid(shape, detail);
    // The search for the lowest point below needs at least one point.
    if (solid.points.empty()) return solid;
    if (shape.taper != Vec2(1)) solid.Taper(shape.taper);

    Mat4 pose(1);
    // A cylinder stands along y, so a rod is first tipped onto z, then aimed from one end to the
    // other and moved to their midpoint. A shape set on something is lifted until its lowest point
    // is at 0: a box 2 high goes up by 1. That point is taken before roughening.
    if (shape.rod)
        pose = Compose((shape.from + shape.to) / 2.0f, LookRotation(shape.to - shape.from) * Euler(90, 0, 0), kOne);
    else if (shape.on)
        pose[3].y = -std::ranges::min(solid.points, {}, [](const Solid::Point& p) { return p.position.y; }).position.y;
    // Roughening comes before faceting, so that flat faces get their normals from the moved
    // corners.
    if (shape.rough > 0) solid.Roughen(shape.rough, std::uint32_t(shape.seed.value_or(0)));
    if (shape.flat) solid.Facet();
    for (Solid::Point& point : solid.points) {
        point.position = Vec3(pose * Vec4(point.position, 1));
        // The 0 leaves out the shift; the pose has no scale, so the normals keep their length.
        point.normal = Vec3(pose * Vec4(point.normal, 0));
    }
    return solid;
}

}  // namespace engine
