#pragma once

#include "engine/platform/Quality.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

namespace game {

/// Lowers the resolution at which the world is drawn, for very weak devices.
class ScreenResolutionManager : public engine::Component {
    static constexpr float kResolutionFactor = 0.3f;

    void Awake() override { m_baseSize = engine::Screen::Size(); }
    void Start() override {
        const engine::Vec2 reduced = glm::max(m_baseSize * kResolutionFactor, 1.0f);
        engine::Quality::Current().resolution = {engine::RoundToInt(reduced.x), engine::RoundToInt(reduced.y)};
    }

    engine::Vec2 m_baseSize{0};
};

}  // namespace game
