/*
 * Turns the oldest touch into joystick axes. Update sets the origin when a touch begins outside
 * the UI, feeds the held position to Drag and releases at the end; without an origin it does
 * nothing.
 */
#include "framework/core/input/VirtualJoystick.h"

#include <stdexcept>

#include "engine/platform/Screen.h"
#include "framework/core/input/InputHelper.h"

namespace VeskLib {
namespace {

constexpr int kTouch = 0;
constexpr float kDeadZone = 1;  // pixels

}  // namespace

float JoyStickSize::InPixels() const {
    if (unit == JoyStickSizeMode::SCREEN_HEIGHT_PERCENT) return size * engine::Screen::Size().y;
    if (unit == JoyStickSizeMode::SCREEN_WIDTH_PERCENT) return size * engine::Screen::Size().x;
    throw std::out_of_range("unit");
}

void VirtualJoystick::UpdateJoystickSize() {
    // The smaller length wins, so the maximum caps the preferred size on large screens.
    m_sizeInPx = std::min(m_joystickPreferredSize.InPixels(), m_maxJoystickSize.InPixels());
}

void VirtualJoystick::ReleaseJoystick() {
    m_isOriginSet = false;
    if (m_resetInputOnRelease) m_axes = {};
}

void VirtualJoystick::OnDisable() {
    // Cleared here even when m_resetInputOnRelease is off, so a disabled joystick reports no
    // input.
    m_axes = {};
    m_sizeInPx = 0;
    m_isOriginSet = false;
}

void VirtualJoystick::Update() {
    if (InputHelper::IsTouchDownNoUI(kTouch)) {
        UpdateJoystickSize();  // the window may have been resized
        m_origin = m_joystickLastPos = InputHelper::GetTouchPosition(kTouch);
        m_isOriginSet = true;
    }
    // Also ignores a finger that is still down after ReleaseJoystick, until a new touch begins.
    if (!m_isOriginSet) return;
    if (InputHelper::IsTouch(kTouch)) Drag(InputHelper::GetTouchPosition(kTouch));
    if (InputHelper::IsTouchUp(kTouch) || InputHelper::IsTouchCanceled(kTouch)) ReleaseJoystick();
}

void VirtualJoystick::Drag(engine::Vec2 position) {
    const engine::Vec2 offset = position - m_origin;
    if (engine::Length(offset) <= kDeadZone) {
        m_axes.input = m_axes.offset = engine::Vec2(0);
    } else {
        const engine::Vec2 motion = (position - m_joystickLastPos) / m_sizeInPx;
        m_axes.input = engine::ClampLength(offset / m_sizeInPx, 1);
        // With a radius of 100, an offset of (100, 100) gives (1, 1) here but about (0.71, 0.71)
        // in input, which is limited by length.
        m_axes.offset = glm::clamp(offset / m_sizeInPx, -1.0f, 1.0f);
        m_axes.relative = glm::clamp(m_axes.relative + motion, -1.0f, 1.0f);
        m_axes.unsignedRelative = glm::clamp(m_axes.unsignedRelative + motion, 0.0f, 1.0f);
    }
    // Updated inside the dead zone too, so motion there is dropped and not added later.
    m_joystickLastPos = position;
}

}  // namespace VeskLib
