/*
 * Turns visible canvases into draw calls. `Collect` picks the root canvases that belong to the
 * pass, gets their sheets and submits a deferred draw for each. When that runs, `Draw` skips
 * elements out of view and has a `CanvasPainter` turn the others into polygons, which go to the
 * shared batcher as triangles. Elements with a material of their own break the batch; the others
 * can share one.
 */
#include "engine/canvas/CanvasDrawer.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Batcher.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"

namespace engine {
namespace {

const PropertyId kRectProperty = "_Rect";

Bounds WorldBounds(const Rect& rect, const Mat4& matrix) {
    return Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(matrix);
}

bool IsInView(const SheetElement& element, const RenderPass& pass) {
    if (!element.shown || element.tint.a <= 0 || element.graphic->color.a <= 0) return false;
    // A text may reach out of its rectangle, and one without a size may reach anywhere.
    const Rect& rect = element.rect;
    // The tested box is three times the rectangle's size, reaching one full rectangle beyond each
    // side. An empty rectangle skips the test and counts as in view.
    return rect.size.x <= 0 || rect.size.y <= 0 ||
           pass.Sees(WorldBounds({rect.position - rect.size, rect.size * 3.0f}, element.matrix));
}

/// Pixels to a unit of the element. It follows scale and distance in doublings only, so that an animation doesn't
/// rasterise anew in every frame.
float DensityOf(const SheetElement& element, const Canvas& root, const Viewpoint& view) {
    // Keeps the depth at the near plane or beyond, so that an element at or behind the eye doesn't
    // give a zero or negative size.
    const float depth = std::max(view.DepthOf(element.matrix[3]), view.nearPlane);
    const float pixels =
        Length(Vec3(element.matrix[0])) * static_cast<float>(view.size.y) / (2 * view.HalfSizeAt(depth).y);
    // Rounds to the nearest power of two times the canvas's scale. With a scale of 1, an element
    // at 3 pixels to a unit gives 1.58 doublings, hence 2, and a density of 4.
    const float usual = root.Scale(), doublings = std::round(std::log2(pixels / usual));
    // On a screen canvas the density stays at half the usual or above, so a graphic that grows
    // from scale 0 doesn't pass through a row of tiny pictures.
    return usual * std::exp2(root.world ? doublings : std::max(doublings, -1.0f));
}

void Draw(const Sheet& sheet, const RenderPass& pass) {
    Batcher& batcher = Batcher::Shared();
    Batcher::Style style{.ignoresDepth = !sheet.root->world || sheet.root->overScenery};
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> fan;
    CanvasPainter painter([&](std::span<const CanvasPainter::Corner> polygon, Texture& texture) {
        vertices.clear();
        fan.clear();
        for (const CanvasPainter::Corner& corner : polygon) {
            vertices.push_back({corner.position, corner.uv, Pack(corner.color)});
        }
        // The polygons are convex, so a fan from the first corner covers them: four corners give
        // triangles 0 1 2 and 0 2 3. Indices start at 0 for each polygon.
        for (std::uint32_t i = 2; i < polygon.size(); ++i) fan.insert(fan.end(), {0, i - 1, i});
        style.texture = &texture;
        batcher.Add(style, vertices, fan);
    });

    PropertyBlock properties;
    for (const SheetElement& element : sheet.elements) {
        if (!IsInView(element, pass)) continue;
        style.material = element.graphic->material;
        // All elements share one property block, whose box is overwritten for each material. That
        // is why the batch is flushed before the next element.
        style.properties = style.material ? &properties : nullptr;
        if (style.material) {
            const Bounds box = WorldBounds(element.rect, element.matrix);
            properties.SetVector(kRectProperty, Vec4(Vec2(box.min), Vec2(box.max - box.min)));
        }
        Guarded([&] { painter.Paint(element, DensityOf(element, *sheet.root, pass.View())); });
        if (style.material) batcher.Flush();  // the next graphic has another box
    }
}

}  // namespace

void CanvasDrawer::Collect(RenderPass& pass) {
    if (pass.IsOverlay()) Atlas::Current().Trim();
    std::vector<Canvas*> roots = Canvases::Roots();
    std::erase_if(roots, [&](const Canvas* root) {
        // World canvases need the pass to see both their layer and their sorting layer; screen
        // canvases go to the overlay alone.
        return root->world ? !pass.Sees(root->Owner().Layer(), root->sortingLayer) : !pass.IsOverlay();
    });
    for (Sheet& sheet : SheetsOf(roots)) {
        const Canvas& root = *sheet.root;
        const SortKey key{.layer = root.sortingLayer, .order = sheet.order, .depth = pass.DepthOf(root.Position())};
        // The sheet moves into the closure, so the key is built before. The pass is captured by
        // reference and must outlive the draw.
        auto draw = [sheet = std::move(sheet), &pass] { Draw(sheet, pass); };
        root.world ? pass.Submit(key, std::move(draw)) : pass.SubmitScreen(key.order, std::move(draw));
    }
}

}  // namespace engine
