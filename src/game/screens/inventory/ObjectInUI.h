#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Has the models at and below its object drawn among the screen's canvases.
class ObjectInUI : public engine::Component {
public:
    /// Call it again after adding a model.
    void Refresh();

    /// Compared with the canvases' sorting orders.
    int RenderOrder = 0;

private:
    void Start() override { Refresh(); }

    DESCRIBE(ObjectInUI, (), RenderOrder)
};

}  // namespace game
