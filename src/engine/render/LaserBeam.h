#pragma once

#include "engine/render/LineRenderer.h"

namespace engine {

/// A beam along its object's +z, off at first. Switched on, it shows its charge-up effect, and after the charge-up
/// time its line, whose pattern scrolls, and its hit effect wherever it hits something. The effects are objects that
/// it activates. It casts no ray itself: its user says what it hit.
class LaserBeam : public Component {
public:
    void SwitchOn();
    void SwitchOff();
    bool IsOn() const { return m_isOn; }

    /// Turns the beam, and ends it at `hitPoint`, or at its greatest length without one.
    void Aim(Vec3 direction, std::optional<Vec3> hitPoint);
    LineRenderer& Line() const { return *m_line; }

    float maxLength = 12;

private:
    void Awake() override { Refresh(); }
    void LateUpdate() override;
    void Refresh();

    Ref<LineRenderer> m_line;
    Ref<Object> m_chargeUpEffect;
    Ref<Object> m_hitEffect;
    float m_chargeUpTime = 0;  // seconds
    float m_scrollSpeed = 5;   // repeats of the pattern a second

    bool m_isOn = false;
    float m_timeOn = 0;
    std::optional<Vec3> m_hitPoint;

    DESCRIBE(LaserBeam, (), maxLength, m_line, m_chargeUpEffect, m_hitEffect, m_chargeUpTime, m_scrollSpeed, SwitchOn,
             SwitchOff)
};

}  // namespace engine
