#pragma once

#include <cmath>

#include "engine/assets/EventList.h"
#include "engine/canvas/Pointer.h"
#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

namespace game {

/// Reports a press between a grid's slots, and every frame of a vertical drag: both close the slot popup.
class InventoryScrollView : public engine::Component, public engine::IPointerDownListener {
    static constexpr float kDragPixels = 10;

    void OnPointerDown(const engine::PointerEvent& /*pointer*/) override { m_onClick(); }
    void Update() override {
        if (engine::Input::Touches().empty()) return;
        const engine::Touch& touch = engine::Input::Touches().front();
        if (touch.phase == engine::TouchPhase::Began) m_lastPositionY = touch.position.y;
        if (touch.IsHeld() && std::abs(touch.position.y - m_lastPositionY) > kDragPixels) m_onClick();
    }

    engine::EventList m_onClick;

    float m_lastPositionY = 0;

    DESCRIBE(InventoryScrollView, (), m_onClick)
};

}  // namespace game
