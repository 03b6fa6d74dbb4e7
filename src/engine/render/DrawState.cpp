/*
 * Sets blending, depth and culling together for the next draws, overwriting what an earlier draw
 * left in these settings.
 */
#include "engine/render/DrawState.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

struct Factors {
    GLenum source, target, sourceAlpha, targetAlpha;
};

// By `Blend`. Each leaves premultiplied colours in the target.
constexpr Factors kFactors[] = {{GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
                                {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
                                {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
                                {GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
                                {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE}};

void Enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

void DrawState::Apply() const {
    Enable(GL_BLEND, blend != Blend::Opaque);
    // The enum's value is the row, so the table must keep the order in which `Blend` lists its
    // values: `Additive` is 3 and takes the fourth row, whose alpha factors zero and one leave the
    // target's alpha as it was.
    const Factors& factors = kFactors[static_cast<int>(blend)];
    glBlendFuncSeparate(factors.source, factors.target, factors.sourceAlpha, factors.targetAlpha);
    Enable(GL_DEPTH_TEST, depth != DepthMode::Off);
    glDepthMask(depth == DepthMode::Write);
    Enable(GL_CULL_FACE, cull != Cull::Off);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

}  // namespace engine
