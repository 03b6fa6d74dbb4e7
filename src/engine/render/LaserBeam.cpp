/*
 * Takes a beam through off, charging and firing, all decided in `Refresh` from the switch and the
 * time since it was turned on. The other methods change that state and then call it, so the line
 * and the effects follow at once.
 */
#include "engine/render/LaserBeam.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace engine {

// Switching on again while on keeps the time, so a firing beam does not charge anew; only
// `SwitchOff` sets it to zero.
void LaserBeam::SwitchOn() {
    m_isOn = true;
    Refresh();
}

void LaserBeam::SwitchOff() {
    m_isOn = false;
    m_timeOn = 0;
    m_hitPoint.reset();
    Refresh();
}

void LaserBeam::Aim(Vec3 direction, std::optional<Vec3> hitPoint) {
    Owner().SetRotation(LookRotation(direction));
    m_hitPoint = hitPoint;
    Refresh();
}

void LaserBeam::LateUpdate() {
    if (!m_isOn) return;
    m_timeOn += Time::Delta();
    Refresh();  // the hand that holds the beam may have been animated since it was aimed
}

void LaserBeam::Refresh() {
    static const PropertyId kScroll = "_Scroll";
    const bool isFiring = m_isOn && m_timeOn >= m_chargeUpTime;
    m_line->SetEnabled(isFiring);
    m_line->worldSpace = true;
    m_line->points = {Position(), m_hitPoint.value_or(Position() + Owner().Forward() * maxLength)};
    m_line->Properties().SetFloat(kScroll, m_timeOn * m_scrollSpeed);
    if (m_chargeUpEffect) m_chargeUpEffect->SetActive(m_isOn);
    if (m_hitEffect) {
        m_hitEffect->SetPosition(m_line->points.back());
        m_hitEffect->SetActive(isFiring && m_hitPoint);
    }
}

}  // namespace engine
