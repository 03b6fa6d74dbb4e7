/*
 * Counts taps, passes on to Button only the click that completes the burst, and then opens the
 * dialog that the subclass picks.
 */
#include "publishing/panels/HiddenTapButtons.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

using namespace engine;

void HiddenTapButton::OnPointerClick(const PointerEvent& pointer) {
    // The gap is measured from the previous tap and not from the first, so with ResetTime at 1,
    // eight taps 0.9 seconds apart are still one burst.
    if (Time::RealNow() - m_lastTap > ResetTime) m_tapCount = 0;
    m_lastTap = Time::RealNow();
    if (++m_tapCount != RequiredTapCount) return;
    Button::OnPointerClick(pointer);
    m_tapCount = 0;
    Log::Info("===调用营销包");
    OpenDialog();
}

void MultiTap5Button::OpenDialog() {
    Publisher().CallActivityFunction("screenDebugDialog");
}

void yingxiaobao::OpenDialog() {
    Publisher().OpenMarketingDebugDialog();
}

}  // namespace Relay
