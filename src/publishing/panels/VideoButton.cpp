/*
 * Alternates between waiting for a video and offering one. Poll asks whether the placement is
 * ready and hands the answer to SetOffering, which shows or hides the button; Update repeats this
 * only while waiting. OnClick returns to waiting before it opens the video, whose outcome arrives
 * through OnPlayed or OnFail.
 */
#include "publishing/panels/VideoButton.h"

#include "engine/base/Time.h"
#include "engine/canvas/RectTransform.h"
#include "publishing/ads/AD.h"
#include "publishing/edition/GameTest.h"
#include "publishing/statistics/MyGameTj.h"

namespace Relay {

using namespace engine;

namespace {

constexpr float kAsideX = 2000;

}  // namespace

void VideoButton::Awake() {
    m_shownScale = videoBtn->Owner().LocalScale();
}

void VideoButton::Start() {
    if (m_autoBindToButton) videoBtn->onClick.Add(this, &VideoButton::OnClick);
}

void VideoButton::Update() {
    // With cdTime at 2 and the last poll at 10, the next comes once the real clock has passed 12.
    if (m_offering || Time::RealNow() <= m_lastPollTime + cdTime) return;
    m_lastPollTime = Time::RealNow();
    Poll();
}

void VideoButton::OnClick() {
    if (RefusesClick()) return;
    // Restarts the wait, or Update could poll and offer again in the very next frame.
    m_lastPollTime = Time::RealNow();
    SetOffering(false);
    AD::OpenVideo(AdNameStr, {this, &VideoButton::OnPlayed}, {this, &VideoButton::OnFail},
                  {this, &VideoButton::OnFail});
}

void VideoButton::Poll() {
    SetOffering(AD::IsVideoReady(AdNameStr, true));
    if (m_offering) MyGameTj::VideoShow(AdNameStr);
}

void VideoButton::SetOffering(bool offering) {
    m_offering = offering;
    if (!m_autoHideBtn) return;
    const bool hidden = !offering && !StaysWithoutVideo();
    // Goes on only when the state changes. Hiding twice would otherwise note the place aside as
    // m_shownPosition, and the button would never come back into view.
    if (std::exchange(m_hidden, hidden) == hidden) return;

    Object& button = videoBtn->Owner();
    if (!m_visiPos) return button.SetLocalScale(hidden ? kZero : m_shownScale);

    // The place is noted from its anchors, so that it is still right if the screen changes meanwhile.
    RectTransform& rect = RectTransform::Of(button);
    if (!hidden) return rect.SetAnchoredPosition(m_shownPosition);
    m_shownPosition = rect.AnchoredPosition();
    button.SetLocalPosition({kAsideX, button.LocalPosition().y, button.LocalPosition().z});
}

void VideoButton::SetVideoIconsShown(bool shown) {
    for (const Ref<Image>& icon : videoImg) GameTest::MySetActive(icon ? &icon->Owner() : nullptr, shown);
}

}  // namespace Relay
