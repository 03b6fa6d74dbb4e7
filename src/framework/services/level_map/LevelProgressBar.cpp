/*
 * Moves a fill and its marker towards the completion of the current level. Loading a level sets
 * the fill back to 0, and without a current level the update leaves everything as it was.
 */
#include "framework/services/level_map/LevelProgressBar.h"

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "framework/services/levels/VLevelManager.h"

namespace VeskLib {

using namespace engine;

namespace {

constexpr float kMarkerScaleSpeed = 10;

}  // namespace

void LevelProgressBar::Awake() {
    LevelManager().OnLevelLoad.Add({this, [this](Ref<BaseLevel>) { m_progressMask->fillAmount = 0; }});
}

void LevelProgressBar::VisibleUpdate() {
    const Ref<BaseLevel> level = LevelManager().CurrentLevel();
    if (!level) return;
    float& fill = m_progressMask->fillAmount;
    // `m_currentVelocity` carries the damping from one frame to the next, so nothing else should
    // write it.
    fill = SmoothDamp(fill, level->GetCompletionPercent(), m_currentVelocity, m_smoothing, Time::Delta());

    Object& marker = m_marker->Owner();
    const Vec3 scale = fill >= m_maxBarProgress || fill <= m_minBarProgress ? kZero : kOne;
    marker.SetLocalScale(MoveTowards(marker.LocalScale(), scale, kMarkerScaleSpeed * Time::Delta()));
    // The marker stops at the upper limit while the fill goes on: with 0.85 and a width of 400 it
    // gets no further than 340.
    const float x = m_progressMask->Transform().Size().x * std::min(fill, m_maxBarProgress);
    m_marker->SetAnchoredPosition({x, m_marker->AnchoredPosition().y});
}

}  // namespace VeskLib
