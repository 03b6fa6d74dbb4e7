#pragma once

#include "engine/scene/Component.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {

BOOST_DEFINE_ENUM_CLASS(JoyStickSizeMode, SCREEN_HEIGHT_PERCENT, SCREEN_WIDTH_PERCENT)

/// A length as a fraction of one side of the screen.
struct JoyStickSize {
    float InPixels() const;

    float size = 0;
    JoyStickSizeMode unit = JoyStickSizeMode::SCREEN_HEIGHT_PERCENT;

    DESCRIBE(JoyStickSize, (), size, unit)
};

/// A floating joystick: the first finger that lands outside the UI sets its centre, which stays there until the finger
/// lifts. A singleton in the game scene.
class VirtualJoystick : public engine::Component {
public:
    /// Direction times strength; at most 1 long.
    engine::Vec2 JoyStickInput() const { return m_axes.input; }
    /// The offset from the centre on one axis, in radii, from -1 to 1.
    float JoyStickHorizontalInput() const { return m_axes.offset.x; }
    float JoyStickVerticalInput() const { return m_axes.offset.y; }
    /// The finger's motion, added up in radii and kept from -1 to 1 at every step.
    float JoyStickHorizontalInputRelative() const { return m_axes.relative.x; }
    float JoyStickVerticalInputRelative() const { return m_axes.relative.y; }
    /// The same, kept from 0 to 1.
    float JoyStickHorizontalUnsignedInputRelative() const { return m_axes.unsignedRelative.x; }
    float JoyStickVerticalUnsignedInputRelative() const { return m_axes.unsignedRelative.y; }

    /// The radius.
    float JoystickSizeInPx() const { return m_sizeInPx; }
    engine::Vec2 JoystickOrigin() const { return m_origin; }
    /// Whether it is held.
    bool IsJoyStickOriginSet() const { return m_isOriginSet; }

    void UpdateJoystickSize();
    /// Lets go, even though the finger is still down.
    void ReleaseJoystick();

private:
    struct Axes {
        engine::Vec2 input{0};
        engine::Vec2 offset{0};
        engine::Vec2 relative{0};
        engine::Vec2 unsignedRelative{0};
    };

    void Awake() override { InitSingleton(this); }
    void OnEnable() override { UpdateJoystickSize(); }
    void OnDisable() override;
    void Update() override;
    void Drag(engine::Vec2 position);

    JoyStickSize m_joystickPreferredSize{2.5f};
    JoyStickSize m_maxJoystickSize{12};
    bool m_resetInputOnRelease = true;
    Axes m_axes;
    float m_sizeInPx = 0;
    engine::Vec2 m_origin{0};
    bool m_isOriginSet = false;
    engine::Vec2 m_joystickLastPos{0};

    DESCRIBE(VirtualJoystick, (), m_joystickPreferredSize, m_maxJoystickSize, m_resetInputOnRelease, ReleaseJoystick)
};

}  // namespace VeskLib
