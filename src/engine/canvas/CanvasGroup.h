#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades or locks its object and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When false, buttons below still catch touches but don't act on them.
    bool interactable = true;
    /// When false, touches pass through.
    bool blocksTouches = true;

    DESCRIBE(CanvasGroup, (), alpha, interactable, blocksTouches)
};

}  // namespace engine
