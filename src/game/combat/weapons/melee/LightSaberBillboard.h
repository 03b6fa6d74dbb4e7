#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Turns a flat blade about its parent's y axis, so that the main camera never sees it edge on.
class LightSaberBillboard : public engine::Component {
private:
    void LateUpdate() override;

    float m_yRotationOffset = 90;  // degrees

    DESCRIBE(LightSaberBillboard, (), m_yRotationOffset)
};

}  // namespace game
