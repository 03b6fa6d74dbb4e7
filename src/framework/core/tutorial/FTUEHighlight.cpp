/*
 * Animates a rectangular hole in a dark overlay. ShowAt and Hide each stop the running animation
 * and start a new one, and each of its frames lays out the four panels and the frame round an
 * interpolated hole. LayOut also records that hole, so an interrupted animation hands its present
 * position to the next.
 */
#include "framework/core/tutorial/FTUEHighlight.h"

#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"

namespace VeskLib {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kSpeed = 3;               // animations a second
constexpr float kApproachMargin = 0.03f;  // of the screen's longer side

/// Where the hole comes from and goes to.
Rect Widened(Rect rect) {
    const Vec2 screen = engine::Screen::Size();
    // The same margin on all sides: on a 1920 by 1080 screen it is 0.03 * 1920 = 57.6 pixels.
    const Vec2 margin(kApproachMargin * std::max(screen.x, screen.y));
    return Rect::Between(rect.Min() - margin, rect.Max() + margin);
}

void Place(engine::RectTransform& panel, Vec2 min, Vec2 max) {
    panel.SetAnchoredPosition(min);
    // A hole that reaches past the screen's edge would give a panel a negative size. With a left
    // edge at -20, the left panel gets width 0.
    panel.SetSizeDelta(glm::max(max - min, 0.0f));
}

}  // namespace

void FTUEHighlight::ShowAt(Rect rect, engine::Edges padding) {
    const Rect target = Rect::Between(rect.Min() - padding.Low(), rect.Max() + padding.High());
    m_currentAnimation.Stop();
    m_currentAnimation = Run(m_visible ? Animate(Motion::Move, m_currentRect, target, false)
                                       : Animate(Motion::Appear, Widened(target), target, false));
    m_visible = true;
}

void FTUEHighlight::Hide(bool destroyOnEnd) {
    m_currentAnimation.Stop();
    // Starts from the hole as last laid out, so hiding in the middle of a move does not jump.
    m_currentAnimation = Run(Animate(Motion::Disappear, m_currentRect, Widened(m_currentRect), destroyOnEnd));
}

engine::Routine FTUEHighlight::Animate(Motion motion, Rect from, Rect to, bool destroyOnEnd) {
    m_canvasGroup->interactable = false;
    m_canvasGroup->blocksTouches = true;
    for (float progress = 0; progress < 1;) {
        // At 60 frames a second each step adds 3 / 60 = 0.05, so the animation takes about 20
        // frames. Real time keeps it running while the game is paused.
        progress += kSpeed * engine::Time::RealDelta();
        const float eased =
            Easing::Ease(motion == Motion::Move ? EasingType::QUAD_INOUT : EasingType::QUAD_IN, progress);
        // A move leaves the alpha alone, as the overlay is already showing.
        if (motion != Motion::Move) m_canvasGroup->alpha = motion == Motion::Appear ? eased : 1 - eased;
        LayOut({engine::Lerp(from.position, to.position, eased), engine::Lerp(from.size, to.size, eased)});
        co_yield engine::NextFrame();
    }
    m_canvasGroup->interactable = true;
    // Only a finished disappearance goes further; until then IsVisible still answers true.
    if (motion != Motion::Disappear) co_return;
    m_visible = false;
    m_canvasGroup->blocksTouches = false;  // the panels are still there, unseen
    if (destroyOnEnd) engine::Destroy(&Owner());
}

void FTUEHighlight::LayOut(Rect hole) {
    const Vec2 screen = engine::Screen::Size();
    const Vec2 min = hole.Min();
    const Vec2 max = hole.Max();
    Place(*m_highlight, min, max);
    // The left and right panels take the full height and the other two only the hole's width, so
    // that no two overlap while the hole is on the screen.
    Place(*m_leftRect, {0, 0}, {min.x, screen.y});
    Place(*m_rightRect, {max.x, 0}, screen);
    Place(*m_bottomRect, {min.x, 0}, {max.x, min.y});
    Place(*m_topRect, {min.x, max.y}, {max.x, screen.y});
    m_currentRect = hole;
}

}  // namespace VeskLib
