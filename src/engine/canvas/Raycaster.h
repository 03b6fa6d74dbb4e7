#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// While enabled, lets the canvas on its object take touches. An inner canvas without one follows the outer canvas.
class Raycaster : public Component {
    DESCRIBE(Raycaster, ())
};

}  // namespace engine
