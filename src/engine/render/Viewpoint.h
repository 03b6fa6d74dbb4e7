#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Gpu.h"

namespace engine {

/// A pose and a lens.
struct Viewpoint {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    PixelSize size{1, 1};
    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical.
    float orthographicSize = 5;  ///< Half the height.
    float nearPlane = 0.3f;
    float farPlane = 300;

    /// World units are pixels from the bottom left, seen along +z.
    static Viewpoint OfScreen(PixelSize size);
    /// An orthographic view, turned by `rotation`, that the points just fill, times `zoom`.
    static Viewpoint Framing(const std::vector<Vec3>& points, Quat rotation, PixelSize size, float zoom = 1);

    Vec3 Forward() const { return rotation * kForward; }
    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    float DepthOf(Vec3 point) const { return glm::dot(point - position, Forward()); }
    /// Half the width and height of what is seen at that depth.
    Vec2 HalfSizeAt(float depth) const;
    Mat4 ViewProjection() const;

    /// x and y run from 0 to 1 from the bottom left; z is the depth in world units.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
};

}  // namespace engine
