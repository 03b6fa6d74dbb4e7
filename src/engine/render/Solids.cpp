/*
 * Builds the triangles of basic solids and reshapes finished ones. Round solids are rings of
 * radius and height that Spin turns about the y axis, while boxes, extrusions and rectangles place
 * their points directly. The makers add triangles through AddTriangle, which settles the winding
 * from the point normals, so points must have their normals first. Hard edges have several points
 * in one place, one for each normal; Roughen and SwellDirections bring them together again by
 * rounded position.
 */
#include "engine/render/Solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kNoArea = 1e-14f;       // squared
constexpr float kCreaseCosine = 0.55f;  // faces that meet more sharply than about 57 degrees keep a hard edge
constexpr float kWeldsPerUnit = 4096;

using Corner = std::array<int, 3>;

Corner CornerAt(Vec3 position) {
    // Points that round to the same 1/4096 of a unit count as one corner: 0.5 becomes 2048. Whole
    // numbers make a key that can be compared and hashed exactly.
    const Vec3 cell = glm::round(position * kWeldsPerUnit);
    return {int(cell.x), int(cell.y), int(cell.z)};
}

/// A repeatable value in [-1, 1].
float Scramble(const Corner& corner, std::uint32_t seed) {
    std::uint32_t hash = seed;
    for (int coordinate : corner) {
        hash = (hash ^ std::uint32_t(coordinate)) * 0x9E3779B1u + 0x7F4A7C15u;
        hash ^= hash >> 15;
    }
    // The upper 16 bits run from 0 to 65535; divided by 32767.5 that is 0 to 2, and less 1 it is
    // -1 to 1.
    return float((hash * 0x85EBCA6Bu) >> 16) / 32767.5f - 1;
}

template <class Vector>
Vector Unit(Vector v) {
    const float length = glm::length(v);
    // A vector without length is returned as it is, since dividing would give NaN.
    return length > 0 ? v / length : v;
}

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle, positive when a, b, c run counter-clockwise: (0,0),
    // (1,0), (0,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The normal at one end of the segment that starts at `line[segment]`; `side` is -1 for its start, 1 for its end.
Vec2 SegmentNormal(std::span<const Vec2> line, int segment, int side, bool closed) {
    const int count = int(line.size());
    const auto normalOf = [&](int index) {
        const Vec2 along = line[(index + count + 1) % count] - line[(index + count) % count];
        // The normal lies to the right of the direction, so a profile that runs upwards looks away
        // from the axis and a counter-clockwise outline looks outwards. Adding the count keeps the
        // index of segment -1 in range.
        return Unit(Vec2(along.y, -along.x));
    };
    const Vec2 own = normalOf(segment);
    const int neighbour = segment + side;
    // An open line of n points has the segments 0 to n - 2; its two ends have no neighbour to
    // blend with.
    if (!closed && (neighbour < 0 || neighbour > count - 2)) return own;
    const Vec2 other = normalOf(neighbour);
    // At a gentle bend both segments arrive at the same blended normal, so the shading runs on
    // across the joint. At a right angle the product is 0, and each keeps its own.
    return glm::dot(own, other) > kCreaseCosine ? Unit(own + other) : own;
}

struct Ring {
    Vec2 at;  // radius, y
    Vec2 normal;
};

Solid Spin(const std::vector<Ring>& rings, int sides) {
    Solid solid;
    for (const Ring& ring : rings) {
        // Needs two rings or more, as one would divide by zero. The value counts rings, not the
        // distance between them.
        const float v = float(&ring - rings.data()) / float(rings.size() - 1);
        // The seam has two points in one place, with u = 0 and u = 1. The remainder in the angle
        // makes their positions exactly equal, so they weld.
        for (int side = 0; side <= sides; ++side) {
            // Half a step round, so that a face and not an edge looks along z.
            const float angle = 2 * kHalfTurn * (float(side % sides) + 0.5f) / float(sides);
            const Vec3 out(std::sin(angle), 0, std::cos(angle));
            solid.points.push_back({out * ring.at.x + Vec3(0, ring.at.y, 0),
                                    out * ring.normal.x + Vec3(0, ring.normal.y, 0),
                                    {float(side) / float(sides), v}});
        }
    }
    const auto stride = std::uint32_t(sides + 1);
    // With 4 sides a row has 5 points, and the first quad is 0, 1, 6, 5. Rings on the axis, or two
    // rings in one place, yield triangles without area, which AddTriangle drops.
    for (std::uint32_t ring = 0; ring + 1 < rings.size(); ++ring)
        for (std::uint32_t at = ring * stride; at + 1 < (ring + 1) * stride; ++at)
            solid.AddQuad(at, at + 1, at + stride + 1, at + stride);
    return solid;
}

/// Adds rings along a circular arc; angles are radians up from the horizontal.
void AddArc(std::vector<Ring>& rings, Vec2 centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, float(step) / float(steps));
        Vec2 normal(std::cos(angle), std::sin(angle));
        // The cosine at a pole isn't quite 0 in floating point. Setting it to 0 brings the whole
        // ring of an arc centred on the axis together in one point.
        if (std::abs(normal.x) < 1e-5f) normal.x = 0;
        rings.push_back({centre + normal * radius, normal});
    }
}

/// Ear clipping of a counter-clockwise polygon.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<std::array<std::uint32_t, 3>> triangles;
    // Counts the corners refused in a row. After a full round without an ear the loop ends with
    // the triangles found so far, so an outline that crosses itself can't hang it. A square gives
    // 3, 0, 1 and then 1, 2, 3.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
        const auto inside = [&](std::uint32_t index) {
            const Vec2 p = polygon[index];
            // Points in the same place as a corner of the ear don't block it, which leaves out the
            // corners themselves and any repeated points.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A corner that bends inwards is no ear. A straight one passes, and its triangle is
        // dropped later for lack of area.
        if (Turn(a, b, c) < 0 || std::ranges::any_of(left, inside)) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + std::ptrdiff_t(at));
        misses = 0;
    }
    return triangles;
}

Solid Rectangle(Vec3 right, Vec3 up) {
    Solid solid;
    // The normal is up cross right, so a Quad looks along -z and a Plane along +y.
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        solid.points.push_back({right * (uv.x - 0.5f) + up * (uv.y - 0.5f), Unit(glm::cross(up, right)), uv});
    solid.AddQuad(0, 1, 2, 3);
    return solid;
}

}  // namespace

void Solid::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 area = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    // Solids count on this: strips of no width and quads that shrink to a point on the axis vanish
    // here instead of being avoided by each maker.
    if (glm::dot(area, area) < kNoArea) return;
    // Turns the triangle round if it faces against its points' normals, so callers may list the
    // corners in either direction.
    if (glm::dot(area, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Solid::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Solid::Taper(Vec2 top) {
    // The two results are copies, so moving the points below doesn't disturb them. There must be
    // at least one point.
    const auto [low, high] = std::ranges::minmax(points, {}, [](const Point& point) { return point.position.y; });
    const float height = high.position.y - low.position.y;
    if (height <= 0) return;
    const Vec2 slope = (top - 1.0f) / height;
    for (Point& point : points) {
        // The scale is 1 at the bottom and reaches the given value at the top: with 0.5 over a
        // height of 2 the slope is -0.25 per unit. The lower limit keeps a top of 0 from dividing
        // the normals by zero.
        const Vec2 scale = glm::max(1.0f + slope * (point.position.y - low.position.y), 1e-4f);
        const Vec2 normal = Vec2(point.normal.x, point.normal.z) / scale;
        // Sides that draw in towards the top must look upwards a little. This uses the untapered
        // position, so the position is scaled last.
        const float lean = glm::dot(normal, slope * Vec2(point.position.x, point.position.z));
        point.normal = Unit(Vec3(normal.x, point.normal.y - lean, normal.y));
        point.position *= Vec3(scale.x, 1, scale.y);
    }
}

void Solid::Roughen(float distance, std::uint32_t seed) {
    for (Point& point : points) {
        // Points in one place get the same shift, so hard edges don't tear open. The key is taken
        // before the point moves, and each axis moves by at most the distance. Normals stay as
        // they were.
        const Corner corner = CornerAt(point.position);
        point.position +=
            distance * Vec3(Scramble(corner, seed), Scramble(corner, seed + 1), Scramble(corner, seed + 2));
    }
}

void Solid::Facet() {
    std::vector<Point> faceted;
    for (std::size_t at = 0; at < indices.size(); at += 3) {
        const Point &a = points[indices[at]], &b = points[indices[at + 1]], &c = points[indices[at + 2]];
        // Relies on the winding that AddTriangle settled; the order of the corners alone decides
        // which way the facet looks.
        const Vec3 normal = Unit(glm::cross(b.position - a.position, c.position - a.position));
        for (const Point* point : {&a, &b, &c}) faceted.push_back({point->position, normal, point->uv});
    }
    // Only now may the old points go, since the loop reads them. There is one new point for each
    // index, so the indices simply count up.
    points = std::move(faceted);
    std::iota(indices.begin(), indices.end(), 0u);
}

std::vector<Vec3> Solid::SwellDirections() const {
    std::map<Corner, std::vector<Vec3>> normalsAt;
    for (const Point& point : points) {
        std::vector<Vec3>& normals = normalsAt[CornerAt(point.position)];
        // Nearly equal normals count once, so a side with many points in this place doesn't
        // outweigh the others.
        if (std::ranges::none_of(normals, [&](Vec3 known) { return glm::dot(known, point.normal) > 0.999f; }))
            normals.push_back(point.normal);
    }
    constexpr float kSharpestMitre = 0.6f;  // keeps the tip of a spike from shooting out
    std::vector<Vec3> directions;
    for (const Point& point : points) {
        const std::vector<Vec3>& normals = normalsAt[CornerAt(point.position)];
        const Vec3 mean = std::accumulate(normals.begin(), normals.end(), Vec3(0)) / float(normals.size());
        // Longer at sharper corners, so that each face moves out by the full distance: two faces
        // at a right angle have a mean of length 0.71, and the direction gets 1.41. At a box
        // corner the mean of 0.58 is held at 0.6, which gives 1.67. Opposite normals cancel out to
        // zero.
        directions.push_back(Unit(mean) / std::max(glm::length(mean), kSharpestMitre));
    }
    return directions;
}

namespace solids {

Solid Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // A wider bevel would push opposite faces past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // Each corner has a point on each of its three faces. Without a bevel the strips between faces have no area.
    Solid solid;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits 1, 2 and 4 of the corner number stand for the positive side in x, y and z, so
        // corner 5 is (1, -1, 1).
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = sign[axis];
            const Vec2 uv(axis == 0   ? sign.z * sign.x
                          : axis == 1 ? sign.x
                                      : -sign.x * sign.z,
                          axis == 1 ? sign.z : sign.y);
            // Drawn in by the bevel on all axes, then out again along the normal: for a size of 2
            // and a bevel of 0.25, the x point of corner 7 is at (1, 0.75, 0.75).
            solid.points.push_back({sign * (half - bevel) + normal * bevel, normal, uv * 0.5f + 0.5f});
        }
    }
    const auto point = [](int corner, int axis) { return std::uint32_t(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        solid.AddTriangle(point(corner, 0), point(corner, 1), point(corner, 2));
        for (int axis = 0; axis < 3; ++axis) {
            const int a = (axis + 1) % 3, b = (axis + 2) % 3;
            const int stepA = 1 << a, stepB = 1 << b, along = 1 << axis;
            // Only the corner with both bits clear starts a face, so each of the six is added
            // once. The next test does the same for the strips along the twelve edges.
            if (!(corner & (stepA | stepB)))
                solid.AddQuad(point(corner, axis), point(corner + stepA, axis), point(corner + stepA + stepB, axis),
                              point(corner + stepB, axis));
            if (!(corner & along))
                solid.AddQuad(point(corner, a), point(corner, b), point(corner + along, b), point(corner + along, a));
        }
    }
    return solid;
}

Solid Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (int segment = 0; segment + 1 < int(profile.size()); ++segment) {
        const Ring start{profile[segment], SegmentNormal(profile, segment, -1, false)};
        // At a smooth joint the segment goes on from the last ring, whose normal came from the
        // same sum and compares equal. At a crease a second ring in the same place takes the other
        // normal.
        if (rings.empty() || rings.back().normal != start.normal) rings.push_back(start);
        rings.push_back({profile[segment + 1], SegmentNormal(profile, segment, 1, false)});
    }
    return Spin(rings, sides);
}

Solid Cylinder(float radius, float height, float bevel, int sides) {
    const float half = height / 2;
    // Keeps the bevel from crossing the axis or the middle of the height. At 0 the sloping strips
    // have no area and drop out, which leaves hard rims.
    bevel = std::min({bevel, radius, half});
    const Vec2 down(0, -1), out(1, 0), up(0, 1);
    return Spin({{{0, -half}, down},
                 {{radius - bevel, -half}, down},
                 {{radius, bevel - half}, out},
                 {{radius, half - bevel}, out},
                 {{radius - bevel, half}, up},
                 {{0, half}, up}},
                sides);
}

Solid Cone(float radius, float height, int sides) {
    // The base looks down and the side never does, so Lathe always keeps the rim hard.
    const std::array profile{Vec2(0, -height / 2), Vec2(radius, -height / 2), Vec2(0, height / 2)};
    return Lathe(profile, sides);
}

Solid Sphere(float radius, int sides) {
    std::vector<Ring> rings;
    // About two steps up for three sides round, as the arc covers half a circle: 12 sides give 8
    // steps. Two is the least that has a ring between the poles.
    AddArc(rings, {0, 0}, radius, -kHalfTurn / 2, kHalfTurn / 2, std::max(2, (sides * 2 + 1) / 3));
    return Spin(rings, sides);
}

Solid Dome(float radius, int sides) {
    std::vector<Ring> rings;
    // Runs from the horizontal to the top only, so the dome is open underneath.
    AddArc(rings, {0, 0}, radius, 0, kHalfTurn / 2, std::max(2, sides / 3));
    return Spin(rings, sides);
}

Solid Capsule(float radius, float height, int sides) {
    // The height includes both caps: 2 with a radius of 0.5 puts their centres at -0.5 and 0.5. If
    // it is less than the diameter, a sphere remains.
    const float shaft = std::max(0.0f, height / 2 - radius);
    const int steps = std::max(1, (sides + 2) / 4);
    std::vector<Ring> rings;
    AddArc(rings, {0, -shaft}, radius, -kHalfTurn / 2, 0, steps);
    // The first arc ends and this one begins with a level normal, so the quads between these two
    // rings form the shaft.
    AddArc(rings, {0, shaft}, radius, 0, kHalfTurn / 2, steps);
    return Spin(rings, sides);
}

Solid Torus(float radius, float tubeRadius, int sides) {
    std::vector<Ring> rings;
    // The last ring lies on the first again, so v can run to 1 at the seam. 12 sides give the tube
    // 6.
    AddArc(rings, {radius, 0}, tubeRadius, 0, 2 * kHalfTurn, std::clamp(sides / 2, 4, 8));
    return Spin(rings, sides);
}

Solid Extrusion(std::span<const Vec2> outline, float depth) {
    std::vector<Vec2> polygon(outline.begin(), outline.end());
    const auto count = std::uint32_t(polygon.size());
    float area = 0;
    // The outline must have at least one point.
    Vec2 low = polygon[0], high = polygon[0];
    for (std::uint32_t at = 0; at < count; ++at) {
        area += Turn({0, 0}, polygon[at], polygon[(at + 1) % count]);
        low = glm::min(low, polygon[at]);
        high = glm::max(high, polygon[at]);
    }
    // The sum is twice the signed area, negative for a clockwise outline. Triangulate and
    // SegmentNormal both expect counter-clockwise.
    if (area < 0) std::ranges::reverse(polygon);

    Solid solid;
    const auto add = [&](Vec2 at, float side, Vec3 normal) {
        // The uv is the place within the outline's bounding box; the lower limit avoids dividing
        // by zero when the box has no width or height.
        solid.points.push_back({Vec3(at, side * depth / 2), normal, (at - low) / glm::max(high - low, 1e-6f)});
        return std::uint32_t(solid.points.size() - 1);
    };
    const auto triangles = Triangulate(polygon);
    for (float side : {-1.0f, 1.0f}) {
        const auto first = std::uint32_t(solid.points.size());
        for (Vec2 at : polygon) add(at, side, {0, 0, side});
        // Both ends use the same triangles; AddTriangle turns those of one end round to suit its
        // normal.
        for (const auto& [a, b, c] : triangles) solid.AddTriangle(first + a, first + b, first + c);
    }
    for (std::uint32_t edge = 0; edge < count; ++edge) {
        const Vec2 from = polygon[edge], to = polygon[(edge + 1) % count];
        const Vec3 fromNormal(SegmentNormal(polygon, int(edge), -1, true), 0);
        const Vec3 toNormal(SegmentNormal(polygon, int(edge), 1, true), 0);
        // Walls get points of their own, since their normals differ from those of the ends. Gentle
        // corners of the outline share a blended normal, sharp ones stay hard.
        const std::array wall{add(from, -1, fromNormal), add(from, 1, fromNormal), add(to, 1, toNormal),
                              add(to, -1, toNormal)};
        solid.AddQuad(wall[0], wall[1], wall[2], wall[3]);
    }
    return solid;
}

Solid Quad(Vec2 size) {
    return Rectangle({size.x, 0, 0}, {0, size.y, 0});
}

Solid Plane(Vec2 size) {
    return Rectangle({size.x, 0, 0}, {0, 0, size.y});
}

}  // namespace solids
}  // namespace engine
