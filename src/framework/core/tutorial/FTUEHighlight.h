#pragma once

#include "engine/canvas/Rect.h"
#include "engine/scene/Component.h"
#include "framework/core/time/Easing.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace VeskLib {

/// Darkens the screen but for one rectangle, with four panels round a frame, to point the player at a control.
/// Its canvas has no scaler and its panels hang on the bottom-left corner, so all of it is laid out in screen pixels.
/// Every animation takes a third of a real second.
class FTUEHighlight : public engine::Component {
public:
    /// Closes in on the rectangle, or moves there when it is showing already.
    void ShowAt(engine::Rect rect, engine::Edges padding = {});
    void Hide(bool destroyOnEnd = false);
    bool IsVisible() const { return m_visible; }
    /// The hole as last laid out.
    engine::Rect CurrentRect() const { return m_currentRect; }

private:
    enum class Motion { Appear, Move, Disappear };

    engine::Routine Animate(Motion motion, engine::Rect from, engine::Rect to, bool destroyOnEnd);
    void LayOut(engine::Rect hole);

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::RectTransform> m_leftRect;
    engine::Ref<engine::RectTransform> m_rightRect;
    engine::Ref<engine::RectTransform> m_topRect;
    engine::Ref<engine::RectTransform> m_bottomRect;
    engine::Ref<engine::RectTransform> m_highlight;
    bool m_visible = false;
    engine::Rect m_currentRect;
    engine::RoutineHandle m_currentAnimation;

    DESCRIBE(FTUEHighlight, (), m_canvasGroup, m_leftRect, m_rightRect, m_topRect, m_bottomRect, m_highlight)
};

}  // namespace VeskLib
