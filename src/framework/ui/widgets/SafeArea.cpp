/*
 * Turns the safe area into anchors, as fractions of the screen, and waits for a screen size if
 * there is none.
 */
#include "framework/ui/widgets/SafeArea.h"

#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "framework/core/time/BehaviourExt.h"

namespace VeskLib {
namespace {

constexpr int kQuickRetries = 6;
constexpr int kSlowRetries = 6;
constexpr float kSlowRetryDelay = 0.5f;  // seconds

}  // namespace

void SafeArea::ApplySafeArea(int retryCount) {
    const engine::Vec2 screen = engine::Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) {
        const auto retry = [this, retryCount] { ApplySafeArea(retryCount + 1); };
        // Attempts 0 to 5 retry on the next frame, 6 to 11 after half a second, and then the
        // anchors stay as they are.
        if (retryCount < kQuickRetries) {
            InvokeNextFrame(this, retry);
        } else if (retryCount < kQuickRetries + kSlowRetries) {
            InvokeAfterRealtime(this, kSlowRetryDelay, retry);
        }
        return;
    }
    const engine::ScreenArea area = engine::Screen::SafeArea();
    const glm::bvec2 conforms(m_conformX, m_conformY);
    // An axis that doesn't conform keeps 0 to 1. On a height of 2000, an area from 100 to 1900
    // gives 0.05 to 0.95.
    const engine::Vec2 min = glm::mix(engine::Vec2(0), area.position / screen, conforms);
    const engine::Vec2 max = glm::mix(engine::Vec2(1), (area.position + area.size) / screen, conforms);
    if (std::min({min.x, min.y, max.x, max.y}) >= 0) engine::RectTransform::Of(Owner()).SetAnchors(min, max);
}

}  // namespace VeskLib
