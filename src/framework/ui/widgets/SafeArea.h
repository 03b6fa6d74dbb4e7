#pragma once

#include "engine/scene/Component.h"

namespace VeskLib {

/// Fits its rectangle, once, to the part of the screen that no notch hides. Its parent must cover the screen.
class SafeArea : public engine::Component {
    void Start() override { ApplySafeArea(0); }
    /// Tries again for a while if the screen has no size yet.
    void ApplySafeArea(int retryCount);

    bool m_conformX = true;
    bool m_conformY = true;

    DESCRIBE(SafeArea, (), m_conformX, m_conformY)
};

}  // namespace VeskLib
