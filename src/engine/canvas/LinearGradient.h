#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

/// Multiplies the graphic on its object by a gradient across the rectangle.
class LinearGradient : public Component {
public:
    Gradient gradient;
    /// Degrees counterclockwise; at 0 the gradient runs from bottom to top.
    float angle = 0;

    DESCRIBE(LinearGradient, (), gradient, angle)
};

}  // namespace engine
