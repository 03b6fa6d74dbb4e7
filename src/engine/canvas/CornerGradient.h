#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Multiplies the graphic on its object by a colour at each corner of the rectangle, blended in between.
class CornerGradient : public Component {
public:
    /// `place` runs from (0, 0) at the bottom left to (1, 1) at the top right.
    Color At(Vec2 place) const {
        return Lerp(Lerp(bottomLeft, bottomRight, place.x), Lerp(topLeft, topRight, place.x), place.y);
    }

    Color topLeft = kWhite, topRight = kWhite, bottomLeft = kWhite, bottomRight = kWhite;

    DESCRIBE(CornerGradient, (), topLeft, topRight, bottomLeft, bottomRight)
};

}  // namespace engine
