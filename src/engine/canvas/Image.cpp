/*
 * Paints a sprite or a plain rectangle, whole or partly filled. Paint settles the area first, then
 * cuts it with the painter's window: once for a straight fill, in two half turns for a circular
 * one. PaintSprite still draws the full area, passing bordered sprites on to PaintSliced, so a
 * fill uncovers the picture instead of squeezing it.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/CanvasPainter.h"

namespace engine {

void Image::Paint(CanvasPainter& painter, const Rect& rect) {
    if (rect.size.x <= 0 || rect.size.y <= 0 || (fill != Fill::none && fillAmount <= 0)) return;
    const Rect shown = sprite && !sprite->IsSliced() && !stretch ? rect.Fitted(sprite->Size()) : rect;
    if (fill != Fill::none && fillAmount < 1) {
        if (fill == Fill::clockwise || fill == Fill::counterclockwise) return PaintSector(painter, shown);
        painter.window.AddRect(FilledPart(shown));
    }
    PaintSprite(painter, shown);
}

// At a fillAmount of 0.25, a left fill of a rectangle 200 wide cuts 150 off the right and keeps
// 50. Circular fills get the whole rectangle back.
Rect Image::FilledPart(const Rect& rect) const {
    const Vec2 empty = rect.size * (1 - Clamp01(fillAmount));
    switch (fill) {
        case Fill::left: return rect.Inset({.right = empty.x});
        case Fill::right: return rect.Inset({.left = empty.x});
        case Fill::top: return rect.Inset({.bottom = empty.y});
        case Fill::bottom: return rect.Inset({.top = empty.y});
        default: return rect;
    }
}

void Image::PaintSprite(CanvasPainter& painter, const Rect& rect) const {
    if (!sprite) return painter.Add(rect);
    if (sprite->IsSliced()) return PaintSliced(painter, rect);
    const Vec2 scale = rect.size / sprite->Size();
    painter.Add(rect, Atlas::Current().PictureOf(*sprite, std::max(scale.x, scale.y) * painter.Density()));
}

void Image::PaintSliced(CanvasPainter& painter, const Rect& rect) const {
    // Borders that don't fit shrink on both axes alike, so that corners stay round.
    const Edges& border = sprite->Border();
    // The lower bound avoids dividing by zero when an axis has no border. With borders adding up
    // to 40 each way, a rectangle of 100 by 20 has room for 2.5 and 0.5, so the scale is at most
    // 0.5.
    const Vec2 room = rect.size / glm::max(border.Sum(), 1e-3f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Picture whole = Atlas::Current().PictureOf(*sprite, scale * painter.Density());

    const Vec2 points[] = {rect.Min(), rect.Min() + border.Low() * scale, rect.Max() - border.High() * scale,
                           rect.Max()};
    const Vec2 uvs[] = {whole.uv.Min(), whole.uv.At(border.Low() / sprite->Size()),
                        whole.uv.At(1.0f - border.High() / sprite->Size()), whole.uv.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) {
                return Rect::Between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            painter.Add(cell(points), {whole.texture, cell(uvs)});
        }
    }
}

/// A sector is convex only up to half a turn, so each half is painted by itself.
void Image::PaintSector(CanvasPainter& painter, const Rect& rect) const {
    const float sense = fill == Fill::clockwise ? 1.0f : -1.0f;
    // The direction in which the fill advances after that part of a turn from the top: clockwise,
    // 0 gives right and 0.25 gives down.
    const auto onwardsAt = [&](float turns) {
        return Vec2(sense * std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns));
    };
    for (const float start : {0.0f, 0.5f}) {
        if (fillAmount <= start) break;
        // Planes left over from the first half would cut the second away.
        painter.window = {};
        painter.window.AddHalf(rect.Center(), onwardsAt(start));
        painter.window.AddHalf(rect.Center(), -onwardsAt(std::min(fillAmount, start + 0.5f)));
        PaintSprite(painter, rect);
    }
}

}  // namespace engine
