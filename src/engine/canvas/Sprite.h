#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/art/Drawing.h"

namespace engine {

/// The outline of sprites and texts that don't choose one.
inline constexpr Color kInk{0.13f, 0.11f, 0.2f, 1};

/// A vector drawing for images and texts; docs/content/sprites.md gives the format.
class Sprite : public Asset {
public:
    /// In canvas units.
    Vec2 Size() const { return m_drawing.size; }
    const Edges& Border() const { return m_border; }
    bool IsSliced() const { return m_border.Sum() != Vec2(0); }
    const Drawing& Art() const { return m_drawing; }

    void Read(const Node& node, const Reader& reader);

private:
    Drawing m_drawing{.outlineColor = kInk.ToVec4()};
    Edges m_border;

    DESCRIBE(Sprite, ())
};

}  // namespace engine
