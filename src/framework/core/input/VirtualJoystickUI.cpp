/*
 * Polls the registered joystick each frame: the canvas follows its press state, the size is set
 * once per press, and the position and handle are updated on each pressed frame.
 */
#include "framework/core/input/VirtualJoystickUI.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "framework/core/input/VirtualJoystick.h"

namespace VeskLib {

void VirtualJoystickUI::Awake() {
    m_ownerCanvas->SetEnabled(false);
}

void VirtualJoystickUI::Update() {
    const engine::Ref<VirtualJoystick> joystick = Get<VirtualJoystick>();
    const bool pressed = joystick && joystick->IsJoyStickOriginSet();
    // The exchange stores this frame's state and yields the previous one, so the canvas is
    // switched only on a change.
    const bool wasPressed = std::exchange(m_lastPressed, pressed);
    if (pressed != wasPressed) m_ownerCanvas->SetEnabled(pressed);
    if (!pressed) return;

    // Pixels divided by the canvas scale give canvas units: 200 px at scale 2 is a radius of 100,
    // so the background becomes 200 across.
    const float radius = joystick->JoystickSizeInPx() / m_ownerCanvas->Scale();
    if (!wasPressed) {
        const engine::Vec2 size(2 * radius);
        engine::RectTransform::Of(Owner()).SetSizeDelta(size);
        m_joyStickHandleTransform->SetSizeDelta(size * m_joystickHandleSizePercent);
    }
    Owner().SetPosition(engine::Vec3(joystick->JoystickOrigin(), 0));
    m_joyStickHandleTransform->SetAnchoredPosition(joystick->JoyStickInput() * radius);
}

}  // namespace VeskLib
