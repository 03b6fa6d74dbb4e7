#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace VeskLib {

/// Follows the running level's completion smoothly, with a marker that hides near either end.
class LevelProgressBar : public UIBehaviour {
    void Awake() override;
    void VisibleUpdate() override;

    engine::Ref<engine::Image> m_progressMask;
    float m_smoothing = 0.1f;  // seconds
    float m_minBarProgress = 0.16f;
    float m_maxBarProgress = 0.85f;
    engine::Ref<engine::RectTransform> m_marker;
    float m_currentVelocity = 0;

    DESCRIBE(LevelProgressBar, (), m_progressMask, m_smoothing, m_minBarProgress, m_maxBarProgress, m_marker)
};

}  // namespace VeskLib
