#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shines along its object's +z, in place of the sun, for the cameras that name it.
class Light : public Component {
public:
    Color color = kWhite;
    float intensity = 1;

    DESCRIBE(Light, (), color, intensity)
};

}  // namespace engine
