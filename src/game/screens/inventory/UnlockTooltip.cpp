/*
 * Places a text bubble at a slot, shifts the text to stay within the view, and fades the whole in
 * and out. Awake must have fetched the canvas group before ShowAt is called.
 */
#include "game/screens/inventory/UnlockTooltip.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/localisation/TranslateText.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kStaySeconds = 3;
constexpr float kShiftLeft = 24;
constexpr float kWidthWithMargins = 1.1f;

}  // namespace

void UnlockTooltip::Awake() {
    m_canvasGroup = Owner().GetComponent<CanvasGroup>();
    m_canvasGroup->alpha = 0;
}

void UnlockTooltip::ShowAt(Vec3 slotPosition, const std::string& key, const VeskLib::I18n::Arguments& arguments) {
    m_text->SetTextFast(key, arguments);
    const Vec3 place = Owner().Parent()->InverseTransformPoint(slotPosition);
    // The bubble has to be in place before KeepTextInView, which measures the view relative to it.
    Owner().SetLocalPosition({place.x - kShiftLeft, place.y, 0});
    KeepTextInView();

    // A call while the bubble is up changes its text and place but does not prolong its stay.
    if (std::exchange(m_isVisible, true)) return;
    Sequence::Create(this)
        .Then(Tweens::Fade(*m_canvasGroup, 1, kFadeSeconds))
        .At(kStaySeconds, Tweens::Fade(*m_canvasGroup, 0, kFadeSeconds))
        .RealTime()
        .OnComplete([this] { m_isVisible = false; });
}

void UnlockTooltip::KeepTextInView() {
    const Rect view = UIView()->RectTransform().BoundsIn(Owner());
    const float half = RectTransform::Of(Owner()).Size().x * kWidthWithMargins / 2;
    // Zero, the unshifted place, is kept if it fits. For a bubble 200 wide, half is 110; with a
    // view from -100 to 500 the range is 10 to 390, so the text moves 10 to the right.
    const float x = Clamp(0.0f, view.Min().x + half, view.Max().x - half);
    m_textRect->SetAnchoredPosition({x, m_textRect->AnchoredPosition().y});
}

}  // namespace game
