#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// One cubic piece of a path. It begins where the piece before it ends.
struct BezierSegment {
    Vec3 end;
    Vec3 startControl;
    Vec3 endControl;
};

/// A chain of cubic Bezier curves, measured so that it can be travelled at an even speed.
class BezierPath {
public:
    BezierPath() = default;
    BezierPath(Vec3 start, std::vector<BezierSegment> segments, int samplesPerSegment = 10);

    /// The point at that fraction of the path's length, clamped to its ends.
    Vec3 PointAt(float fraction) const;
    /// The way from there to the point `lookAhead` further on; near the end, the way of the last such stretch.
    Vec3 HeadingAt(float fraction, float lookAhead) const;

private:
    /// `parameter` runs from 0 to the number of segments.
    Vec3 Evaluate(float parameter) const;

    Vec3 m_start = kZero;
    std::vector<BezierSegment> m_segments;
    std::vector<float> m_lengths;  // from the start to each sample
};

}  // namespace engine
