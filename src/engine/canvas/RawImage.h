#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

class Texture;

/// Shows a texture, such as the picture of a model or what a camera has drawn; nothing without one.
class RawImage : public Graphic {
public:
    void Paint(CanvasPainter& painter, const Rect& rect) override;

    Ref<Texture> texture;
    /// The part shown: x, y, width and height as fractions.
    Vec4 uv{0, 0, 1, 1};
    bool keepAspect = false;

    DESCRIBE(RawImage, (Graphic), texture, uv, keepAspect)
};

}  // namespace engine
