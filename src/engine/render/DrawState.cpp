#include "engine/render/DrawState.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

void Enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

void DrawState::Apply() const {
    Enable(GL_BLEND, blend != Blend::Opaque);
    // Every mode leaves premultiplied colours in the target.
    if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
    Enable(GL_DEPTH_TEST, depth != DepthMode::Off);
    glDepthMask(depth == DepthMode::Write);
    Enable(GL_CULL_FACE, cull != Cull::Off);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

}  // namespace engine
