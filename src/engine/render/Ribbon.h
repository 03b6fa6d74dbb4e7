#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

/// What lines and trails share: a strip that faces the eye, whose colour and width change from its start to its end.
class Ribbon : public Renderer {
public:
    Color startColor = kWhite;
    Color endColor = kWhite;
    Curve width = Curve::Constant(0.2f);  ///< From 0 at the start to 1 at the end.
    float widthMultiplier = 1;
    float tiling = 0;       ///< Repeats of the material's pattern in a unit of length; 0 stretches one over all.
    bool liesFlat = false;  ///< Faces up instead.

protected:
    void SubmitStrip(RenderPass& pass, std::vector<Vec3> worldPoints);

private:
    Material& DefaultMaterial(int index) const override;
    void DrawStrip(const Viewpoint& view, const std::vector<Vec3>& points);

    DESCRIBE(Ribbon, (Renderer), startColor, endColor, width, widthMultiplier, tiling, liesFlat)
};

}  // namespace engine
