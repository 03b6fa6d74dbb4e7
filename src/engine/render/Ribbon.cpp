/*
 * Turns a row of world points into a strip two vertices wide. SubmitStrip cleans the points and
 * submits a draw sorted by the middle between the two ends; DrawStrip runs later, when the view is
 * at hand, and passes the vertices to the shared batcher.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/Batcher.h"

namespace engine {

Material& Ribbon::DefaultMaterial(int) const {
    return Material::Default("line");
}

void Ribbon::SubmitStrip(RenderPass& pass, std::vector<Vec3> worldPoints) {
    // Equal neighbours would add nothing to the length and could leave a point without a
    // direction.
    worldPoints.erase(std::unique(worldPoints.begin(), worldPoints.end()), worldPoints.end());
    if (worldPoints.size() < 2) return;
    const SortKey key = KeyAt(pass, (worldPoints.front() + worldPoints.back()) / 2.0f);
    // The points move into the closure since it outlives this call; the ribbon and the pass are
    // only referred to and must still exist when it runs.
    pass.Submit(key, [this, &pass, points = std::move(worldPoints)] { DrawStrip(pass.View(), points); });
}

void Ribbon::DrawStrip(const Viewpoint& view, const std::vector<Vec3>& points) {
    std::vector<float> travelled{0};
    for (std::size_t at = 1; at < points.size(); ++at)
        travelled.push_back(travelled.back() + Distance(points[at - 1], points[at]));

    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t at = 0; at < points.size(); ++at) {
        const float t = InverseLerp(0, travelled.back(), travelled[at]);
        // The direction runs from the previous point to the next, so a bend is split evenly; the
        // ends use their single neighbour.
        const Vec3 along = points[std::min(at + 1, points.size() - 1)] - points[at > 0 ? at - 1 : 0];
        const Vec3 toEye = view.orthographic ? -view.Forward() : view.position - points[at];
        const Vec3 side = Normalized(glm::cross(Normalized(along), liesFlat ? kUp : toEye)) *
                          (width.Evaluate(t) * widthMultiplier / 2);
        // With a tiling of 2, a point 3 units along gets u = 6; with 0, u runs from 0 to 1.
        const float u = tiling > 0 ? travelled[at] * tiling : t;
        const PackedColor color = Pack(Lerp(startColor, endColor, t));
        const auto next = std::uint32_t(vertices.size());
        vertices.insert(vertices.end(), {{points[at] - side, {u, 0}, color}, {points[at] + side, {u, 1}, color}});
        // At the second point next is 2, which gives the triangles 0, 1, 3 and 0, 3, 2.
        if (at > 0) indices.insert(indices.end(), {next - 2, next - 1, next + 1, next - 2, next + 1, next});
    }
    Batcher::Shared().Add({.material = &SharedMaterial(), .properties = &Properties()}, vertices, indices);
}

}  // namespace engine
