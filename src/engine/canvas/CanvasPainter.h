#pragma once

#include <functional>
#include <span>

#include "engine/canvas/Atlas.h"
#include "engine/canvas/Sheet.h"

namespace engine {

class CornerGradient;
class LinearGradient;

/// What a graphic paints with. It takes rectangles in the graphic's own space and hands on convex polygons in the
/// world, tinted and cut to the masks. Masks are cut here rather than on the GPU so that they don't break batches.
class CanvasPainter {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    using Output = std::function<void(std::span<const Corner> polygon, Texture& texture)>;

    explicit CanvasPainter(Output output) : m_output(std::move(output)) {}

    /// Has the element's graphic paint itself. `density` is screen pixels to one of its units.
    void Paint(const SheetElement& element, float density);

    float Density() const { return m_density; }
    /// A rectangle in the graphic's colour.
    void Add(const Rect& rect);
    /// A picture, multiplied by the graphic's colour.
    void Add(const Rect& rect, const Picture& picture);
    /// A picture multiplied by `color` instead; of the graphic's colour and gradient only the alpha applies.
    void AddInColor(const Rect& rect, const Picture& picture, Color color);

    /// What follows is cut to this region of the graphic's space. Every graphic starts with the whole plane.
    ClipPlanes window;
    /// Multiplies the alpha of what follows. Every graphic starts with 1.
    float opacity = 1;

private:
    using Polygon = std::vector<Corner>;

    void SetQuad(const Rect& rect, const Rect& uv, Color color);
    void TintByCorners();
    void EmitShaded(Texture& texture);
    void Emit(Texture& texture);
    void Cut(const Vec4& plane);

    Output m_output;
    const SheetElement* m_element = nullptr;
    const LinearGradient* m_gradient = nullptr;
    const CornerGradient* m_corners = nullptr;
    float m_density = 1;
    Polygon m_polygon, m_scratch;
};

}  // namespace engine
