#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// Submits the visible canvases: screen canvases to the overlay, world canvases to the cameras that see them.
class CanvasDrawer : public Drawable {
public:
    CanvasDrawer() { SetShown(true); }

    void Collect(RenderPass& pass) override;
};

}  // namespace engine
