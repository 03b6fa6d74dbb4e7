#pragma once

#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace game {

/// Builds up while a weapon fires and drains while it rests.
class Charge {
public:
    /// One frame; it drains `coolingRate` times as fast as it builds.
    void Advance(bool firing, float coolingRate) {
        const float change = engine::Time::Delta() * (firing ? 1 : -coolingRate);
        m_seconds = engine::Clamp(m_seconds + change, 0.0f, duration);
    }
    /// From 0 to 1.
    float Fraction() const { return duration > 0 ? engine::Clamp01(m_seconds / duration) : 1; }

    float duration = 0;  ///< Seconds of fire to a full charge.

private:
    float m_seconds = 0;
};

}  // namespace game
