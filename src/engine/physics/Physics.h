#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

struct CastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< along the cast
};

/// Queries see solid colliders, never triggers, where the last physics step left them; one that was switched on or
/// off since counts at once. Those that fill a buffer keep the nearest, nearest first, and answer how many they wrote.
/// All scenes share one physics world.
namespace Physics {

Vec3 Gravity();

int Overlap(const Convex& volume, LayerMask layers, std::span<Ref<Collider>> found);
inline int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Ref<Collider>> found) {
    return Overlap(Convex::Sphere(center, radius), layers, found);
}
inline int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers, std::span<Ref<Collider>> found) {
    return Overlap(Convex::Box(center, rotation, halfExtents), layers, found);
}

/// What the volume overlaps from the start is hit at distance 0. `direction` need not be of unit length.
int Cast(const Convex& volume, Vec3 direction, float distance, LayerMask layers, std::span<CastHit> hits);
inline int SphereCast(Vec3 center, float radius, Vec3 direction, float distance, LayerMask layers,
                      std::span<CastHit> hits) {
    return Cast(Convex::Sphere(center, radius), direction, distance, layers, hits);
}
inline int BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance, LayerMask layers,
                   std::span<CastHit> hits) {
    return Cast(Convex::Box(center, rotation, halfExtents), direction, distance, layers, hits);
}

/// The nearest hit. A ray doesn't see a collider that it starts inside.
std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers);
std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers);

/// The runtime's calls: after the components of each fixed step, and after the last fixed step of each frame.
void Step();
void Interpolate();

}  // namespace Physics
}  // namespace engine
