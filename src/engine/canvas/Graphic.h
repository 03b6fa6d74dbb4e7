#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

class CanvasPainter;
class Material;

/// Something drawn in its object's rectangle. It is painted afresh in every drawn frame, so its fields may simply be
/// assigned. An object has at most one.
class Graphic : public Component {
public:
    static constexpr int kExecutionOrder = -19999;

    RectTransform& Transform() const { return RectTransform::Of(Owner()); }

    /// Paints in the object's own space; the painter multiplies by `color`.
    virtual void Paint(CanvasPainter& painter, const Rect& rect) = 0;
    /// Asked for a screen point inside the rectangle of a touchable graphic.
    virtual bool CatchesTouch(Vec2 /*screenPoint*/) { return true; }

    void Awake() override { Transform(); }

    Color color = kWhite;
    /// None: the plain canvas shader.
    Ref<Material> material;
    bool touchable = true;

    DESCRIBE(Graphic, (), color, material, touchable)
};

}  // namespace engine
