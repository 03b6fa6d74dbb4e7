/*
 * Walks a chain of cubic curves by distance rather than by curve parameter. The constructor
 * samples the curves and stores the running length at each sample; PointAt searches that table for
 * a distance and turns it back into a parameter for Evaluate.
 */
#include "engine/tween/BezierPath.h"

namespace engine {

BezierPath::BezierPath(Vec3 start, std::vector<BezierSegment> segments, int samplesPerSegment)
    : m_start(start), m_segments(std::move(segments)), m_lengths{0.0f} {
    const int perSegment = std::max(samplesPerSegment, 1);
    Vec3 previous = start;
    // Two segments of 10 samples give 20 steps and 21 lengths, the first being 0. Lengths are sums
    // of straight chords, so more samples measure a bend more closely.
    for (int i = 1; i <= perSegment * static_cast<int>(m_segments.size()); ++i) {
        const Vec3 point = Evaluate(static_cast<float>(i) / static_cast<float>(perSegment));
        m_lengths.push_back(m_lengths.back() + Distance(previous, point));
        previous = point;
    }
}

Vec3 BezierPath::PointAt(float fraction) const {
    if (m_segments.empty() || fraction <= 0) return m_start;
    const float length = fraction * m_lengths.back();
    const auto after = std::ranges::upper_bound(m_lengths, length);
    if (after == m_lengths.end()) return m_segments.back().end;
    // With one segment and lengths 0, 2, 6, half the way is 3: a quarter into the second step, so
    // sample 1.25 and parameter 0.625. The search ensures after[-1] <= length < after[0], so the
    // division has no zero.
    const float sample = static_cast<float>(after - m_lengths.begin() - 1) + InverseLerp(after[-1], after[0], length);
    return Evaluate(sample * static_cast<float>(m_segments.size()) / static_cast<float>(m_lengths.size() - 1));
}

Vec3 BezierPath::HeadingAt(float fraction, float lookAhead) const {
    // Stops early enough to leave a full stretch ahead; at the very end both points would coincide
    // and give no direction.
    const float from = Clamp(fraction, 0.0f, 1 - lookAhead);
    return Normalized(PointAt(from + lookAhead) - PointAt(from));
}

Vec3 BezierPath::Evaluate(float parameter) const {
    // The end of the path, parameter 2 of two segments, belongs to the last segment with t = 1.
    // There must be at least one segment.
    const std::size_t index = std::min(static_cast<std::size_t>(parameter), m_segments.size() - 1);
    const BezierSegment& segment = m_segments[index];
    const Vec3 start = index == 0 ? m_start : m_segments[index - 1].end;
    const float t = parameter - static_cast<float>(index);
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * segment.startControl + 3 * u * t * t * segment.endControl +
           t * t * t * segment.end;
}

}  // namespace engine
