/*
 * Turns a graphic's rectangles into coloured convex polygons in the world. Each rectangle becomes
 * a quad in the graphic's space, is cut to `window`, tinted by corners and split along a gradient
 * where there is one; `Emit` then moves it to the world, cuts it to the masks and passes it on.
 * The steps share `m_polygon` and change it in place, so their order matters.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/CornerGradient.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LinearGradient.h"
#include "engine/render/Texture.h"

namespace engine {

void CanvasPainter::Paint(const SheetElement& element, float density) {
    m_element = &element;
    m_density = density;
    m_gradient = element.object->GetComponent<LinearGradient>();
    if (m_gradient && !m_gradient->IsEnabled()) m_gradient = nullptr;
    m_corners = element.object->GetComponent<CornerGradient>();
    if (m_corners && !m_corners->IsEnabled()) m_corners = nullptr;
    // One painter serves many elements, so what the last graphic set must not reach the next.
    window.planes.clear();
    opacity = 1;
    element.graphic->Paint(*this, element.rect);
}

void CanvasPainter::Add(const Rect& rect) {
    // A shader of the graphic's own can use coordinates that run from 0 to 1; otherwise sharing the atlas saves a draw.
    Add(rect, m_element->graphic->material ? Picture{&Texture::White()} : Atlas::Current().White());
}

void CanvasPainter::Add(const Rect& rect, const Picture& picture) {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    SetQuad(rect, picture.uv, m_element->graphic->color);
    // Has to happen before emitting, while positions are still in the graphic's space.
    if (m_corners) TintByCorners();
    m_gradient ? EmitShaded(*picture.texture) : Emit(*picture.texture);
}

void CanvasPainter::AddInColor(const Rect& rect, const Picture& picture, Color color) {
    // Goes straight to `Emit`, past both the corner tint and the linear gradient.
    SetQuad(rect, picture.uv, color.WithAlpha(color.a * m_element->graphic->color.a));
    Emit(*picture.texture);
}

void CanvasPainter::SetQuad(const Rect& rect, const Rect& uv, Color color) {
    color = color.WithAlpha(color.a * opacity) * m_element->tint;
    m_polygon.clear();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        m_polygon.push_back({Vec3(rect.At(corner), 0), uv.At(corner), color});
    }
    for (const Vec4& plane : window.planes) Cut(plane);
}

void CanvasPainter::TintByCorners() {
    const Rect& rect = m_element->rect;
    for (Corner& corner : m_polygon) {
        // Measured against the whole graphic, not the quad, so that a graphic made of many quads
        // shows one continuous tint. The lower bound avoids dividing by an empty size.
        const Vec2 place = (Vec2(corner.position) - rect.At({0, 0})) / glm::max(rect.size, Vec2(1));
        corner.color = corner.color * m_corners->At(place);
    }
}

/// Cuts the polygon into a band between each two keys, across which vertex colours give the gradient exactly.
void CanvasPainter::EmitShaded(Texture& texture) {
    const Rect& rect = m_element->rect;
    const Gradient& gradient = m_gradient->gradient;
    const Vec2 direction(AngleAxis(m_gradient->angle, kForward) * kUp);
    const Vec2 slope = direction / std::max(glm::dot(glm::abs(direction), rect.size), 1.0f);
    // A plane whose dot product with a position gives the gradient time there, with 0.5 at the
    // centre. For a rectangle 100 high and an angle of 0, the slope is 0.01 upwards, so time runs
    // from 0 at the bottom to 1 at the top.
    const Vec4 time(slope, 0, 0.5f - glm::dot(slope, rect.Center()));

    // Each band starts from this copy, because cutting and emitting change `m_polygon`.
    const Polygon whole = m_polygon;
    // There is one band more than keys: keys at 0.25 and 0.75 give one below, one between and one
    // above. Bands that miss the quad are cut to nothing and dropped by `Emit`.
    for (std::size_t band = 0; band <= gradient.keys.size(); ++band) {
        m_polygon = whole;
        if (band > 0) Cut(time - Vec4(0, 0, 0, gradient.keys[band - 1].time));
        if (band < gradient.keys.size()) Cut(Vec4(0, 0, 0, gradient.keys[band].time) - time);
        for (Corner& corner : m_polygon) {
            corner.color = corner.color * gradient.Evaluate(glm::dot(time, Vec4(corner.position, 1)));
        }
        Emit(texture);
    }
}

void CanvasPainter::Emit(Texture& texture) {
    // The mask planes are in world space, so the corners are moved there before the cut.
    for (Corner& corner : m_polygon) corner.position = m_element->matrix * Vec4(corner.position, 1);
    if (m_element->clip) {
        for (const Vec4& plane : m_element->clip->planes) Cut(plane);
    }
    if (m_polygon.size() >= 3) m_output(m_polygon, texture);
}

void CanvasPainter::Cut(const Vec4& plane) {
    const auto depth = [&](const Corner& corner) { return glm::dot(plane, Vec4(corner.position, 1)); };
    // Leaves a polygon alone that only touches the plane, and also an empty one.
    if (std::ranges::all_of(m_polygon, [&](const Corner& corner) { return depth(corner) >= 0; })) return;
    m_scratch.clear();
    for (std::size_t i = 0; i < m_polygon.size(); ++i) {
        const Corner &from = m_polygon[i], &to = m_polygon[(i + 1) % m_polygon.size()];
        if (depth(from) > 0) m_scratch.push_back(from);
        // An edge adds a corner only where it crosses. A corner exactly on the plane counts as
        // outside, but returns as the crossing point of an edge that leads inside.
        if ((depth(from) > 0) == (depth(to) > 0)) continue;
        // Depths of 3 and -1 give 0.75. The divisor can't be 0, as just one of the two is above 0.
        const float t = depth(from) / (depth(from) - depth(to));
        m_scratch.push_back(
            {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    std::swap(m_polygon, m_scratch);
}

}  // namespace engine
