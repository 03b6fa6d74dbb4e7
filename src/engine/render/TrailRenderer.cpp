/*
 * Remembers where the object has been as timed marks and gives them to Ribbon as a strip.
 * LateUpdate drops expired marks from the back before it considers a new one at the front.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/base/Time.h"

namespace engine {

TrailRenderer::TrailRenderer() {
    endColor = kWhite.WithAlpha(0);
    width = Curve::Linear(0.2f, 0);
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::PreciseNow();
    while (!m_marks.empty() && now - m_marks.back().time > time) m_marks.pop_back();
    if (emitting && (m_marks.empty() || Distance(m_marks.front().position, Position()) >= minDistance))
        m_marks.push_front({Position(), now});
}

std::vector<Vec3> TrailRenderer::Points() const {
    std::vector<Vec3> points;
    // The live position leads, so the strip reaches the object between marks.
    if (emitting) points.push_back(Position());
    for (const Mark& mark : m_marks) points.push_back(mark.position);
    return points;
}

}  // namespace engine
