/*
 * Answers overlap and cast queries from the current physics world and passes on the runtime's step
 * calls. A query gives Nearest a box around its volume or path and an exact test; Nearest gathers
 * what passes and sorts to the front as many as the caller has room for. Its answer points into a
 * list that the next query clears, so each query copies it to the caller's buffer at once. Step
 * and Interpolate do nothing while no world exists.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {
namespace {

constexpr float kFarthest = 1e5f;  // metres; stands in for an endless cast

struct Candidate {
    Collider* collider;
    Separation where;
};

RunLocal<std::vector<Candidate>> g_candidates;

/// The `count` nearest of the colliders in `bounds` for which `test` answers a separation.
template <class Test>
std::span<const Candidate> Nearest(const WorldBox& bounds, LayerMask layers, std::size_t count, Test&& test) {
    std::vector<Candidate>& candidates = *g_candidates;
    candidates.clear();
    PhysicsWorld::Current().ForEachSolid(bounds, layers.bits, [&](Collider& collider, const Convex& target) {
        if (const std::optional<Separation> where = test(target)) candidates.push_back({&collider, *where});
    });
    count = std::min(count, candidates.size());
    // Only the front is put in order: of 20 candidates with room for 4, the 4 nearest. The count
    // was capped above so that the middle stays within the list.
    std::ranges::partial_sort(candidates, candidates.begin() + count, {},
                              [](const Candidate& candidate) { return candidate.where.distance; });
    return {candidates.data(), count};
}

int CastInto(const Convex& volume, Vec3 direction, float distance, LayerMask layers, std::span<CastHit> hits,
             bool hitsFromInside) {
    direction = Normalized(direction);
    // Keeps the path's box finite: an infinite distance becomes 100000, a negative one 0.
    distance = Clamp(distance, 0.0f, kFarthest);
    const WorldBox path = volume.Bounds().Swept(direction * distance);
    const auto nearest = Nearest(path, layers, hits.size(), [&](const Convex& target) {
        const std::optional<Separation> hit = Sweep(volume, direction, distance, target);
        // Distance 0 means an overlap at the start, which a ray ignores.
        return hit && (hitsFromInside || hit->distance > 0) ? hit : std::nullopt;
    });
    std::ranges::transform(nearest, hits.begin(), [](const Candidate& hit) {
        return CastHit{hit.collider, hit.where.point, hit.where.normal, hit.where.distance};
    });
    return static_cast<int>(nearest.size());
}

}  // namespace

Vec3 Gravity() {
    return PhysicsWorld::Current().Settings().Gravity();
}

int Overlap(const Convex& volume, LayerMask layers, std::span<Ref<Collider>> found) {
    const auto nearest = Nearest(volume.Bounds(), layers, found.size(), [&](const Convex& target) {
        // Overlapping volumes have no distance along a cast, so they are ranked by how far the
        // volume's centre, as a point, is from each.
        return Overlaps(volume, target) ? std::optional(Separate(Convex::Sphere(volume.center, 0), target))
                                        : std::nullopt;
    });
    std::ranges::transform(nearest, found.begin(), &Candidate::collider);
    return static_cast<int>(nearest.size());
}

int Cast(const Convex& volume, Vec3 direction, float distance, LayerMask layers, std::span<CastHit> hits) {
    return CastInto(volume, direction, distance, layers, hits, true);
}

std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    CastHit hit;
    if (CastInto(Convex::Sphere(origin, 0), direction, distance, layers, {&hit, 1}, false) == 0) return std::nullopt;
    return hit;
}

std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // Raycast normalizes the direction, so the length goes in separately.
    return Raycast(from, to - from, Distance(from, to), layers);
}

void Step() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Current().Step();
}

void Interpolate() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Current().Interpolate(Time::FixedStepFraction());
}

}  // namespace engine::Physics
