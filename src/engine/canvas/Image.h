#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace engine {

/// Where a partly filled image starts from.
BOOST_DEFINE_ENUM_CLASS(Fill, none, left, right, top, bottom, clockwise, counterclockwise)

/// Shows a sprite, or a plain rectangle without one. A sprite with a border is sliced.
class Image : public Graphic {
public:
    void Paint(CanvasPainter& painter, const Rect& rect) override;
    /// What a straight fill leaves of the rectangle.
    Rect FilledPart(const Rect& rect) const;

    Ref<Sprite> sprite;
    /// Lets an unsliced sprite lose its proportions.
    bool stretch = false;
    float borderScale = 1;
    Fill fill = Fill::none;
    float fillAmount = 1;

private:
    void PaintSprite(CanvasPainter& painter, const Rect& rect) const;
    void PaintSliced(CanvasPainter& painter, const Rect& rect) const;
    void PaintSector(CanvasPainter& painter, const Rect& rect) const;

    DESCRIBE(Image, (Graphic), sprite, stretch, borderScale, fill, fillAmount)
};

}  // namespace engine
