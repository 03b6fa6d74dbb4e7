#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

namespace engine::gui {

class Glyphs;

/// Draws the last GUI pass over everything else, for as long as it exists.
class Painter : public Drawable {
public:
    explicit Painter(const Glyphs& glyphs);

    void Collect(RenderPass& pass) override;

private:
    void Paint();

    const Glyphs& m_glyphs;
    Texture m_glyphTexture;
    int m_glyphRevision = 0;
};

}  // namespace engine::gui
