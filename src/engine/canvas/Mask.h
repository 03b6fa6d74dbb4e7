#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Clips the children of its object, and touches on them, to the rectangle, or to the part of it that a straight fill
/// of the object's image shows. Models and particles are not clipped.
class Mask : public Component {
public:
    float radius = 0;
    bool showGraphic = true;

    DESCRIBE(Mask, (), radius, showGraphic)
};

}  // namespace engine
