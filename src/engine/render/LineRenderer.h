#pragma once

#include "engine/render/Ribbon.h"

namespace engine {

/// A ribbon through given points.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = false;  ///< Otherwise the points are local to the object. The width is never scaled.
    bool loop = false;

private:
    void Submit(RenderPass& pass) override;

    DESCRIBE(LineRenderer, (Ribbon), points, worldSpace, loop)
};

}  // namespace engine
