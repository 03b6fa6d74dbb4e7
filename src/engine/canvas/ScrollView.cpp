/*
 * Moves the content by changing its local position, from a drag, the wheel or a glide in
 * `LateUpdate`. All three ask `Overshoot` how far a move would pass the ends: a drag softens that
 * part, the wheel cuts it off and the glide springs back from it. A drag leaves its speed in
 * `velocity`, which `Glide` takes up once `m_dragging` is false.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"

namespace engine {
namespace {

constexpr float kSpeedKeptPerSecond = 0.12f;
constexpr float kRestSpeed = 2;            // units a second
constexpr float kRestDistance = 0.05f;     // units
constexpr float kSpringSeconds = 0.1f;     // back from beyond an end
constexpr float kSpeedSampleTime = 0.05f;  // seconds of a drag that make the speed of a flick
constexpr float kStretchLimit = 0.35f;     // of the view's size
constexpr float kUnitsPerNotch = 160;
constexpr float kSmallestArea = 1e-6f;  // of a canvas unit, in the world: a view scaled to nothing cannot be measured

}  // namespace

void ScrollView::Awake() {
    RectTransform::Of(Owner());
}

// Clearing the flag also makes `OnDrag` ignore the rest of a drag that was under way.
void ScrollView::OnDisable() {
    m_dragging = false;
    velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
    if (!m_canvas) m_canvas = Owner().GetComponentInParent<Canvas>();
    if (!m_dragging && content && m_canvas && m_canvas->IsVisible()) Glide(Time::RealDelta());
}

// The longer axis of the movement decides, and a tie counts as vertical.
bool ScrollView::AcceptsDrag(Vec2 movement) const {
    return content && (std::abs(movement.x) > std::abs(movement.y) ? horizontal : vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    m_dragging = true;
    m_grabPoint = RectTransform::Of(Owner()).ScreenToLocal(pointer.position).value_or(Vec2(0));
    m_dragged = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    RectTransform& view = RectTransform::Of(Owner());
    const std::optional<Vec2> point = view.ScreenToLocal(pointer.position);
    if (!m_dragging || !content || !point) return;

    // Beyond an end the content follows the finger less and less.
    const Vec2 wanted = (*point - m_grabPoint) * Axes() - m_dragged;
    // A view 200 high has a limit of 70, so 70 units beyond an end show as 35 and the stretch
    // never reaches 70. The floor of 1 avoids dividing zero by zero in an empty view.
    const Vec2 beyond = Overshoot(wanted), limit = glm::max(view.Size() * kStretchLimit, 1.0f);
    const Vec2 move = wanted - beyond + beyond * limit / (glm::abs(beyond) + limit);
    Move(move);
    // Counts the softened move, not the wanted one, so the next event measures the stretch from
    // the finger's whole path instead of softening it twice.
    m_dragged += move;
    if (const float seconds = Time::RealDelta(); inertia && seconds > 0) {
        // Blends in part of the newest speed: a frame of 0.01 seconds counts for a fifth.
        velocity = Lerp(velocity, move / seconds, seconds / kSpeedSampleTime);
    }
}

void ScrollView::OnWheel(float notches) {
    if (!content) return;
    const Vec2 move = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * Axes() * notches * kUnitsPerNotch;
    velocity = Vec2(0);
    // With 100 units left before the end, a notch of 160 overshoots by 60 and moves 100.
    Move(move - Overshoot(move));
}

Vec2 ScrollView::Overshoot(Vec2 move) {
    RectTransform& transform = RectTransform::Of(*content);
    const Rect view = RectTransform::Of(Owner()).LocalRect();
    Rect bounds = transform.BoundsIn(Owner());
    // Content smaller than the view counts as filling it, from its pivot.
    const Vec2 lack = glm::max(view.size - bounds.size, 0.0f);
    bounds = {bounds.position + move - lack * transform.Pivot(), bounds.size + lack};
    // The bounds are now at least as large as the view, so at most one of the two terms is nonzero
    // on an axis.
    return (glm::max(bounds.Min() - view.Min(), 0.0f) + glm::min(bounds.Max() - view.Max(), 0.0f)) * Axes();
}

void ScrollView::Move(Vec2 move) {
    if (move != Vec2(0)) content->SetLocalPosition(content->LocalPosition() + Vec3(move, 0));
}

void ScrollView::Glide(float seconds) {
    const Vec3 scale = Owner().WorldScale();
    // `Overshoot` maps the content back into this object's space, which has no answer at a scale
    // of zero.
    if (std::abs(scale.x * scale.y) < kSmallestArea) return;
    const Vec2 beyond = Overshoot(Vec2(0));
    Vec2 move(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(beyond[axis]) > kRestDistance) {
            move[axis] = SmoothDamp(beyond[axis], 0, velocity[axis], kSpringSeconds, seconds) - beyond[axis];
        } else {
            // The power makes the slowdown independent of the frame rate: two frames of half a
            // second keep 0.12 of the speed, as one of a second does.
            velocity[axis] *= std::pow(kSpeedKeptPerSecond, seconds);
            if (!inertia || std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
            move[axis] = velocity[axis] * seconds;
        }
    }
    Move(move * Axes());
}

}  // namespace engine
