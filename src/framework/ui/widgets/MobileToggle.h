#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/Pointer.h"
#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

/// An on/off switch. The image on its object is the track, and its first child, anchored to the left, is the knob.
class MobileToggle : public UIBehaviour, public engine::IPointerClickListener {
public:
    bool IsOn() const { return m_toggleEnabled; }
    /// Without animation, event or sound.
    void UpdateToggleState(bool enable);
    void OnPointerClick(const engine::PointerEvent& pointer) override;

    /// Carries the new state.
    engine::Event<bool> OnToggleEvent;

private:
    void Awake() override { UpdateToggleState(m_toggleEnabled); }
    void OnDisable() override;

    engine::Routine Slide();
    engine::RectTransform& Knob() const;
    engine::Color& TrackColor() const;
    engine::Vec2 RestingPosition() const;
    engine::Color RestingColor() const { return m_toggleEnabled ? m_enabledColor : m_disabledColor; }

    bool m_toggleEnabled = false;
    float m_padding = 0;  // between the knob and the ends of the track
    engine::Color m_disabledColor = engine::kWhite;
    engine::Color m_enabledColor{0, 1, 0, 1};
    engine::EasingType m_easingType = engine::EasingType::CUBIC_INOUT;
    float m_speed = 10;  // slides a second
    std::string m_onActiveSound;
    std::string m_onInactiveSound;
    engine::RoutineHandle m_currentRoutine;

    DESCRIBE(MobileToggle, (), m_toggleEnabled, m_padding, m_disabledColor, m_enabledColor, m_easingType, m_speed,
             m_onActiveSound, m_onInactiveSound, UpdateToggleState)
};

}  // namespace VeskLib
