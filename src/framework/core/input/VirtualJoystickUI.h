#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace VeskLib {

/// Shows the joystick where the finger landed, for as long as it is held. It sits on the joystick's background.
class VirtualJoystickUI : public engine::Component {
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Canvas> m_ownerCanvas;
    engine::Ref<engine::RectTransform> m_joyStickHandleTransform;
    float m_joystickHandleSizePercent = 0.1f;  // of the background
    bool m_lastPressed = false;

    DESCRIBE(VirtualJoystickUI, (), m_ownerCanvas, m_joyStickHandleTransform, m_joystickHandleSizePercent)
};

}  // namespace VeskLib
