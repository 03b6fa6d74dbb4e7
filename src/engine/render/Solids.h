#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Bare triangles, before they are coloured and placed in a model. cross(b - a, c - a) points out of the solid.
struct Solid {
    struct Point {
        Vec3 position{};
        Vec3 normal{};
        Vec2 uv{};
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    /// Adds a triangle wound to agree with its points' normals. One without area is dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// Scales x and z by `top` at the highest point and by 1 at the lowest.
    void Taper(Vec2 top);
    /// Moves every corner by up to `distance`. Coincident corners move alike, so the solid stays closed.
    void Roughen(float distance, std::uint32_t seed);
    /// Gives each triangle its own flat normal.
    void Facet();
    /// For each point, the step that moves all faces meeting there outwards by about one unit, without cracks.
    std::vector<Vec3> SwellDirections() const;
};

/// The solids that models are made of, centred on the origin. Round ones stand along y.
namespace solids {

Solid Box(Vec3 size, float bevel);
/// Spins (radius, y) points, listed from the bottom up, about y. Sharp corners of the profile stay sharp.
Solid Lathe(std::span<const Vec2> profile, int sides);
Solid Cylinder(float radius, float height, float bevel, int sides);
Solid Cone(float radius, float height, int sides);
Solid Sphere(float radius, int sides);
/// The upper half of a sphere, open below.
Solid Dome(float radius, int sides);
/// `height` includes the two caps.
Solid Capsule(float radius, float height, int sides);
Solid Torus(float radius, float tubeRadius, int sides);
/// A simple polygon in xy, in either winding, given `depth` along z.
Solid Extrusion(std::span<const Vec2> outline, float depth);
/// Upright and facing -z, towards an unturned camera.
Solid Quad(Vec2 size);
/// Lying flat and facing up.
Solid Plane(Vec2 size);

}  // namespace solids
}  // namespace engine
