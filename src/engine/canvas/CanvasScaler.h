#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Scales the screen canvas on its object so that at least the reference size is visible.
class CanvasScaler : public Component {
public:
    /// Pixels to a canvas unit.
    float ScaleFor(Vec2 screenSize) const { return std::min(screenSize.x / reference.x, screenSize.y / reference.y); }

    Vec2 reference{1080, 1920};

    DESCRIBE(CanvasScaler, (), reference)
};

}  // namespace engine
