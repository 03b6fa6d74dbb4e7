/*
 * Reads a sprite's description into a drawing. Each layer becomes one shape, or the shapes of
 * another sprite, which are placed by `Transform` and then copied round a circle if the layer
 * repeats. `Sprite::Read` takes the size before the layers, because repeats turn about the middle
 * of the drawing by default. Content that makes no sense is reported through `Fail` on the node at
 * fault.
 */
#include "engine/canvas/Sprite.h"

#include "engine/assets/Codec.h"

namespace engine {
namespace {

constexpr float kDefaultStrokeWidth = 2;

template <class T>
T Value(const Node& node) {
    T value{};
    Codec<T>::Read(value, node, {});
    return value;
}

// The fallback also fixes the type that is read, hence literals such as 0.0f.
template <class T>
T Field(const Node& map, std::string_view key, T fallback) {
    const Node* node = map.Find(key);
    return node ? Value<T>(*node) : fallback;
}

Vec2 Turned(Vec2 v, float degrees) {
    return Vec2(AngleAxis(degrees, kForward) * Vec3(v, 0));
}

// Takes a flat list: 0, 0, 10, 0 makes the points (0, 0) and (10, 0). An odd count or fewer than
// four numbers fails.
Contour ReadPoints(const Node& node, bool closed) {
    const auto numbers = Value<std::vector<float>>(node);
    if (numbers.size() < 4 || numbers.size() % 2) node.Fail("expected the x and y of at least two points");
    Contour contour{{}, closed};
    for (std::size_t i = 0; i < numbers.size(); i += 2) contour.points.emplace_back(numbers[i], numbers[i + 1]);
    return contour;
}

// The first key found in this order decides the shape, so a layer with both "rect" and "circle" is
// a rectangle.
std::vector<Contour> ReadContours(const Node& layer) {
    if (const Node* node = layer.Find("rect")) {
        const auto [x, y, width, height] = Value<std::array<float, 4>>(*node);
        const Vec4 radii = Field(layer, "radius", Vec4(0));
        return {RoundedRectContour({x, y}, {width, height}, {radii[0], radii[1], radii[2], radii[3]})};
    }
    if (const Node* node = layer.Find("circle")) {
        const auto [x, y, radius] = Value<std::array<float, 3>>(*node);
        return {EllipseContour({x, y}, Vec2(radius))};
    }
    if (const Node* node = layer.Find("ellipse")) {
        const auto [x, y, xRadius, yRadius] = Value<std::array<float, 4>>(*node);
        return {EllipseContour({x, y}, {xRadius, yRadius})};
    }
    if (const Node* node = layer.Find("star")) {
        const auto [x, y, outer, inner, points] = Value<std::array<float, 5>>(*node);
        // Checked before the cast, which drops fractions: 5.7 makes five points.
        if (points < 2) node->Fail("a star needs at least two points");
        return {StarContour({x, y}, outer, inner, static_cast<int>(points))};
    }
    if (const Node* node = layer.Find("polygon")) return {ReadPoints(*node, true)};
    if (const Node* node = layer.Find("line")) return {ReadPoints(*node, false)};
    const Node* path = layer.Find("path");
    if (!path) layer.Fail("the layer has no shape");
    // The parser knows nothing of nodes, so its error is passed on through the node that holds the
    // path.
    try {
        return ParsePath(path->AsText());
    } catch (const std::invalid_argument& error) {
        path->Fail(error.what());
    }
}

std::vector<Vec4> ReadFill(const Node& node) {
    // A list that starts with a number is a single colour, and one that starts with anything else
    // is a list of gradient stops. An empty list is read as a colour too.
    const bool isGradient = node.IsList() && !node.Items().empty() && !node.Items()[0].IsNumeric();
    if (!isGradient) return {Value<Color>(node).ToVec4()};
    std::vector<Vec4> stops;
    for (const Node& stop : node.Items()) stops.push_back(Value<Color>(stop).ToVec4());
    return stops;
}

DrawnShape ReadShape(const Node& layer) {
    DrawnShape shape;
    shape.contours = ReadContours(layer);
    if (const Node* fill = layer.Find("fill")) shape.fill = ReadFill(*fill);
    if (const Node* stroke = layer.Find("stroke")) {
        shape.stroke = Value<Color>(*stroke).ToVec4();
        shape.strokeWidth = Field(layer, "width", kDefaultStrokeWidth);
    }
    // The minus makes "angle" turn the opposite way from "rotate".
    shape.gradientDirection = Turned({0, 1}, -Field(layer, "angle", 0.0f));
    shape.radial = Field(layer, "radial", false);
    shape.grow = Field(layer, "grow", 0.0f);
    shape.blur = Field(layer, "blur", 0.0f);
    // With both keys set, "erase" wins because it is tested last.
    if (Field(layer, "clip", false)) shape.blend = DrawnShape::Blend::Clip;
    if (Field(layer, "erase", false)) shape.blend = DrawnShape::Blend::Erase;
    // An erasing layer may leave out its paint and gets a white fill to give it an area; other
    // layers without paint fail.
    if (shape.fill.empty() && shape.strokeWidth <= 0) {
        if (shape.blend != DrawnShape::Blend::Erase) layer.Fail("the layer has neither a fill nor a stroke");
        shape.fill = {kWhite.ToVec4()};
    }
    return shape;
}

// Scales and turns about the pivot, then shifts: with the pivot at 0, a scale of 2 and an offset
// of 5, a point at 10 goes to 25.
void Transform(DrawnShape& shape, Vec2 pivot, Vec2 scale, float degrees, Vec2 offset) {
    for (Contour& contour : shape.contours) {
        for (Vec2& point : contour.points) point = pivot + Turned((point - pivot) * scale, degrees) + offset;
    }
    // Only the sign of the scale counts here, so mirroring flips the gradient while uneven scaling
    // does not tilt it.
    shape.gradientDirection = Turned(shape.gradientDirection * glm::sign(scale), degrees);
    // A stroke has one width for both axes, so it grows by the geometric mean: a scale of (4, 1)
    // doubles it.
    const float thickness = std::sqrt(std::abs(scale.x * scale.y));
    shape.strokeWidth *= thickness;
    shape.grow *= thickness;
    shape.blur *= thickness;
}

void ReadLayer(const Node& layer, Drawing& drawing) {
    layer.AllowOnly({"rect",    "radius", "circle", "ellipse", "star",   "polygon", "line",   "path",
                     "use",     "fill",   "angle",  "radial",  "stroke", "width",   "grow",   "blur",
                     "opacity", "clip",   "erase",  "scale",   "rotate", "pivot",   "offset", "repeat"});
    std::vector<DrawnShape> shapes;
    Vec2 centre;
    if (const Node* use = layer.Find("use")) {
        const Ref<Sprite> used = Value<Ref<Sprite>>(*use);
        // Copies the shapes, so the changes below leave the used sprite as it was. Its outline and
        // border are not taken over.
        shapes = used->Art().shapes;
        centre = used->Size() / 2.0f;
    } else {
        shapes = {ReadShape(layer)};
        const auto [low, high] = shapes[0].Bounds();
        centre = (low + high) / 2.0f;
    }
    for (DrawnShape& shape : shapes) {
        // Multiplied, so a used sprite's shapes keep their own opacity relative to one another.
        shape.opacity *= Field(layer, "opacity", 1.0f);
        Transform(shape, Field(layer, "pivot", centre), Field(layer, "scale", Vec2(1)), Field(layer, "rotate", 0.0f),
                  Field(layer, "offset", Vec2(0)));
    }
    // Six copies stand at 0, 60, 120 degrees and so on up to 300; a count below one draws nothing.
    const int copies = Field(layer, "repeat", 1);
    for (int copy = 0; copy < copies; ++copy) {
        for (DrawnShape shape : shapes) {
            // A written "pivot" serves both turns, but the defaults differ: the shape's own centre
            // above, the middle of the drawing here.
            Transform(shape, Field(layer, "pivot", drawing.size / 2.0f), Vec2(1), 360.0f * copy / copies, Vec2(0));
            drawing.shapes.push_back(std::move(shape));
        }
    }
}

}  // namespace

void Sprite::Read(const Node& node, const Reader&) {
    node.AllowOnly({"type", "base", "size", "border", "outline", "outlineColor", "layers"});
    // The present values serve as fallbacks, so reading again changes only the keys that are
    // written.
    m_drawing.size = Field(node, "size", m_drawing.size);
    if (m_drawing.size.x <= 0 || m_drawing.size.y <= 0) node.Fail("a sprite needs a size");
    m_border = Field(node, "border", m_border);
    // Checked on each axis: borders of 40 and 30 fail on a width of 64, while borders that just
    // fill the size pass.
    if (glm::any(glm::greaterThan(m_border.Sum(), m_drawing.size))) node.Fail("the border is wider than the sprite");
    m_drawing.outline = Field(node, "outline", m_drawing.outline);
    if (const Node* color = node.Find("outlineColor")) m_drawing.outlineColor = Value<Color>(*color).ToVec4();
    if (const Node* layers = node.Find("layers")) {
        // Written layers replace the earlier ones as a whole instead of adding to them.
        m_drawing.shapes.clear();
        for (const Node& layer : layers->Items()) ReadLayer(layer, m_drawing);
    }
}

}  // namespace engine
