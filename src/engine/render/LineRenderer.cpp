/*
 * Works on a copy, so the points stay as given, and repeats the first point to close a loop.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Object.h"

namespace engine {

void LineRenderer::Submit(RenderPass& pass) {
    std::vector<Vec3> world = points;
    if (!worldSpace)
        for (Vec3& point : world) point = Owner().TransformPoint(point);
    if (loop && !world.empty()) world.push_back(world.front());
    SubmitStrip(pass, std::move(world));
}

}  // namespace engine
