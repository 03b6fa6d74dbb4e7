/*
 * Rasterises a drawing by measuring how far each pixel lies from a shape's edges and turning that
 * distance into coverage. `Painter` handles the shapes one by one, blending each into shared
 * premultiplied colours and a shared silhouette distance. The order matters, because clipping and
 * erasing act on what earlier shapes left. `Finish` comes last: it lays the outline beneath the
 * colours and converts them to bytes.
 */
#include "engine/canvas/art/Drawing.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {
namespace {

constexpr float kFar = 1e6f;

glm::vec4 Premultiplied(glm::vec4 color) {
    return {glm::vec3(color) * color.a, color.a};
}

glm::vec4 Over(glm::vec4 top, glm::vec4 bottom) {
    return top + bottom * (1 - top.a);
}

/// The colour of a shape's fill at any point.
class FillPaint {
public:
    explicit FillPaint(const DrawnShape& shape) : m_shape(shape) {
        const auto [low, high] = shape.Bounds();
        m_centre = (low + high) / 2.0f;
        // The lower limit keeps the divisions finite for a shape with no width or height.
        m_halfSize = glm::max((high - low) / 2.0f + shape.grow, 1e-3f);
        // Scaled so that the gradient just spans the grown bounds, whatever the length of its
        // direction. For (0, 1) and a half height of 20 the slope is 1/40, so the top edge gives 0
        // and the bottom edge 1.
        m_slope = shape.gradientDirection / (2 * glm::dot(glm::abs(shape.gradientDirection), m_halfSize));
    }

    glm::vec4 At(glm::vec2 point) const {
        const std::vector<glm::vec4>& stops = m_shape.fill;
        if (stops.size() < 2) return stops.empty() ? glm::vec4(0) : Premultiplied(stops[0]);
        const glm::vec2 offset = point - m_centre;
        const float along = m_shape.radial ? glm::length(offset / m_halfSize) : 0.5f + glm::dot(offset, m_slope);
        const float place = glm::clamp(along, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
        // Leaves room for the next stop at the far end: with three stops, place 2 takes stop 1 and
        // mixes fully into stop 2.
        const size_t stop = std::min(static_cast<size_t>(place), stops.size() - 2);
        return glm::mix(Premultiplied(stops[stop]), Premultiplied(stops[stop + 1]), place - static_cast<float>(stop));
    }

private:
    const DrawnShape& m_shape;
    glm::vec2 m_centre, m_halfSize, m_slope;
};

/// Paints through each pixel's signed distance to the shape (negative inside), from which smooth edges, strokes,
/// swelling, blur and the outline all follow. Distances are only measured as far from the edge as they matter.
class Painter {
public:
    Painter(const Drawing& drawing, glm::ivec2 pixels)
        : m_drawing(drawing),
          m_pixels(pixels),
          m_pixelSize(drawing.size / glm::vec2(pixels)),
          m_edge((m_pixelSize.x + m_pixelSize.y) / 2),
          m_colors(static_cast<size_t>(pixels.x * pixels.y), glm::vec4(0)),
          m_distances(m_colors.size()),
          m_silhouette(m_colors.size(), kFar) {}

    void Paint(const DrawnShape& shape) {
        // The furthest from a contour that growth, stroke, blur, outline or edge smoothing can
        // still change a pixel.
        const float reach = std::abs(shape.grow) + (shape.strokeWidth + shape.blur) / 2 + m_drawing.outline + m_edge;
        const auto [low, high] = shape.Bounds();
        const Area area = AreaOf(low - reach, high + reach);
        // The buffer is shared by all shapes, so the last one's distances must go first. Pixels
        // that no segment reaches keep this value, whose root is 1000 units.
        ForEachPixel(area, [&](size_t i, glm::vec2) { m_distances[i] = kFar; });
        for (const Contour& contour : shape.contours) MeasureContour(contour, IsSolid(shape), reach);
        ForEachPixel(area, [&](size_t i, glm::vec2) { m_distances[i] = std::sqrt(m_distances[i]); });
        // Signs can only be set after the root is taken. A shape without fill has no inside, so
        // its distances stay positive.
        if (IsSolid(shape)) {
            for (int y = area.low.y; y < area.high.y; ++y) NegateInside(shape, y);
        }
        const FillPaint fill(shape);
        ForEachPixel(area, [&](size_t i, glm::vec2 point) { PaintPixel(shape, fill, i, point); });
    }

    Bitmap Finish() const {
        Bitmap bitmap(m_pixels);
        const glm::vec4 outline = m_drawing.outline > 0 ? Premultiplied(m_drawing.outlineColor) : glm::vec4(0);
        for (size_t i = 0; i < m_colors.size(); ++i) {
            // Moving the silhouette's edge outwards by the outline's width covers the band around
            // it, and the colours then go on top.
            const glm::vec4 color = Over(m_colors[i], outline * Coverage(m_silhouette[i] - m_drawing.outline, 0));
            bitmap.pixels[i] = glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        return bitmap;
    }

private:
    struct Area {
        glm::ivec2 low, high;
    };

    static bool IsSolid(const DrawnShape& shape) { return !shape.fill.empty(); }

    // The pixels that a box touches, with `high` exclusive. Clamping to the bitmap keeps every
    // index in range.
    Area AreaOf(glm::vec2 low, glm::vec2 high) const {
        const glm::vec2 limit(m_pixels);
        return {glm::ivec2(glm::clamp(glm::floor(low / m_pixelSize), glm::vec2(0), limit)),
                glm::ivec2(glm::clamp(glm::ceil(high / m_pixelSize), glm::vec2(0), limit))};
    }

    template <class Visit>
    void ForEachPixel(Area area, Visit visit) const {
        for (int y = area.low.y; y < area.high.y; ++y) {
            for (int x = area.low.x; x < area.high.x; ++x) {
                visit(static_cast<size_t>(y * m_pixels.x + x), (glm::vec2(x, y) + 0.5f) * m_pixelSize);
            }
        }
    }

    /// Lowers the squared distances near the contour.
    void MeasureContour(const Contour& contour, bool solid, float reach) {
        const std::vector<glm::vec2>& points = contour.points;
        // A filled shape also gets the segment from its last point to its first, since its inside
        // is found as if it were closed.
        const size_t segments = points.size() - (contour.closed || solid ? 0 : 1);
        for (size_t s = 0; s < segments; ++s) {
            const glm::vec2 from = points[s], to = points[(s + 1) % points.size()], span = to - from;
            // A dot product with this gives the place along the segment, from 0 to 1. From (0, 0)
            // to (10, 0), the point (4, 3) lies at 0.4 with a gap of (0, 3), so 9 is stored. The
            // lower limit covers repeated points, which arcs in paths produce.
            const glm::vec2 scaled = span / std::max(glm::dot(span, span), 1e-9f);
            ForEachPixel(AreaOf(glm::min(from, to) - reach, glm::max(from, to) + reach), [&](size_t i, glm::vec2 p) {
                const glm::vec2 gap = p - from - span * glm::clamp(glm::dot(p - from, scaled), 0.0f, 1.0f);
                m_distances[i] = std::min(m_distances[i], glm::dot(gap, gap));
            });
        }
    }

    /// Inside is where an odd number of edges lies to the left.
    void NegateInside(const DrawnShape& shape, int row) {
        const float y = (static_cast<float>(row) + 0.5f) * m_pixelSize.y;
        m_crossings.clear();
        for (const Contour& contour : shape.contours) {
            glm::vec2 from = contour.points.back();
            for (const glm::vec2& to : contour.points) {
                // Counting a point on the row as above it makes a corner there count once for a
                // line passing through, and skips level edges, which would divide by zero.
                if ((from.y <= y) != (to.y <= y)) {
                    const float x = glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y));
                    // Rounds to the first pixel whose centre lies past the edge: a crossing at 3.4
                    // starts at pixel 3, one at 3.6 at pixel 4.
                    m_crossings.push_back(std::clamp(static_cast<int>(std::lround(x / m_pixelSize.x)), 0, m_pixels.x));
                }
                from = to;
            }
        }
        std::ranges::sort(m_crossings);
        for (size_t i = 0; i + 1 < m_crossings.size(); i += 2) {
            for (int x = m_crossings[i]; x < m_crossings[i + 1]; ++x) {
                m_distances[static_cast<size_t>(row * m_pixels.x + x)] *= -1;
            }
        }
    }

    // Half on the edge itself, running from 1 to 0 across the edge width plus blur. With a width
    // of 1 and no blur, a distance of 0.25 gives 0.25. Blur eases both ends of the ramp.
    float Coverage(float distance, float blur) const {
        const float linear = glm::clamp(0.5f - distance / (m_edge + blur), 0.0f, 1.0f);
        return blur > 0 ? linear * linear * (3 - 2 * linear) : linear;
    }

    void PaintPixel(const DrawnShape& shape, const FillPaint& fill, size_t i, glm::vec2 point) {
        const float distance = m_distances[i] - shape.grow;
        glm::vec4 paint(0);
        if (const float covered = Coverage(distance, shape.blur); covered > 0) paint = fill.At(point) * covered;
        if (shape.strokeWidth > 0) {
            // The stroke is centred on the grown edge: at a width of 4 it covers distances from -2
            // to 2.
            const float covered = Coverage(std::abs(distance) - shape.strokeWidth / 2, shape.blur);
            paint = Over(Premultiplied(shape.stroke) * covered, paint);
        }
        paint *= shape.opacity;

        glm::vec4& color = m_colors[i];
        const float toEdge = distance - shape.strokeWidth / 2;
        switch (shape.blend) {
            case DrawnShape::Blend::Over:
                color = Over(paint, color);
                // The smaller distance joins the shapes into one silhouette. Blurred shapes stay
                // out, so the outline doesn't follow them.
                if (shape.blur == 0) m_silhouette[i] = std::min(m_silhouette[i], toEdge);
                break;
            // Paints only where there is colour already, and leaves the alpha as it was.
            case DrawnShape::Blend::Clip: color = paint * color.a + color * (1 - paint.a); break;
            case DrawnShape::Blend::Erase:
                color *= 1 - paint.a;
                // The larger distance cuts the shape out of the silhouette, so the outline follows
                // the hole too.
                m_silhouette[i] = std::max(m_silhouette[i], -toEdge);
                break;
        }
    }

    // Members are initialised in this order: the edge needs the pixel size, and the distances take
    // their count from the colours.
    const Drawing& m_drawing;
    glm::ivec2 m_pixels;
    glm::vec2 m_pixelSize;
    float m_edge;  // width of an anti-aliased edge, in drawing units
    std::vector<glm::vec4> m_colors;
    std::vector<float> m_distances, m_silhouette;
    std::vector<int> m_crossings;
};

}  // namespace

// Without contours the corners come out reversed, which gives an empty area and paints nothing.
std::array<glm::vec2, 2> DrawnShape::Bounds() const {
    glm::vec2 low(kFar), high(-kFar);
    for (const Contour& contour : contours) {
        for (const glm::vec2& point : contour.points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return {low, high};
}

Bitmap Drawing::Rasterise(glm::ivec2 pixels) const {
    Painter painter(*this, pixels);
    for (const DrawnShape& shape : shapes) painter.Paint(shape);
    return painter.Finish();
}

}  // namespace engine
