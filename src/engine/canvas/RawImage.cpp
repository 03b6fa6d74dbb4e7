/*
 * Paints a part of a texture, stretched over the rectangle or fitted into it.
 */
#include "engine/canvas/RawImage.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::Paint(CanvasPainter& painter, const Rect& rect) {
    if (!texture) return;
    const Rect part{{uv.x, uv.y}, {uv.z, uv.w}};
    // A part without width or height would make Fitted divide by zero, hence at least one pixel.
    const Vec2 pixels = glm::max(Vec2(texture->Size()) * glm::abs(part.size), 1.0f);
    painter.Add(keepAspect ? rect.Fitted(pixels) : rect, {texture, part});
}

}  // namespace engine
