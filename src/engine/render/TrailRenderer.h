#pragma once

#include "engine/render/Ribbon.h"

#include <deque>

namespace engine {

/// A ribbon from the object back along the way it came. Disabling forgets the way, so a pooled object starts afresh.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer();

    void Clear() { m_marks.clear(); }
    /// From the object backwards.
    std::vector<Vec3> Points() const;

    float time = 0.25f;        ///< Game seconds that the trail lingers.
    float minDistance = 0.2f;  ///< Between its points.
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void Submit(RenderPass& pass) override { SubmitStrip(pass, Points()); }

    std::deque<Mark> m_marks;  // newest first

    DESCRIBE(TrailRenderer, (Ribbon), time, minDistance, emitting, Clear)
};

}  // namespace engine
