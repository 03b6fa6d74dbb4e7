/*
 * Keeps the text of an energy or life counter in step with its RefillCounter. Counter events
 * rebuild the text at once if the view is visible; otherwise m_dirty puts the work off until
 * OnShow().
 */
#include "game/screens/energy/RefillWidgets.h"

#include "engine/canvas/Text.h"
#include "engine/platform/TimeSpan.h"

namespace game {

void RefillWidget::Awake() {
    m_infinity->SetActive(true);
    m_text->Owner().SetActive(false);
    Owner().SetActive(IsRefillModeActive(m_kind));
}

void RefillWidget::Start() {
    RefillCounter& counter = RefillCounter::Of(m_kind);
    counter.OnAmountChanged.Add(this, [this](int) { RebuildText(); });
    counter.OnRefillTimeChanged.Add(this, [this, &counter](float) {
        // The cooldown appears in the text only when the counter is empty.
        if (counter.Amount() <= 0) RebuildText();
    });
}

void RefillWidget::OnShow() {
    if (m_dirty) RebuildText();
}

void RefillWidget::RebuildText() {
    m_dirty = !UIView()->IsVisible();
    if (m_dirty) return;
    const RefillCounter& counter = RefillCounter::Of(m_kind);
    const auto left = engine::TimeSpan::FromSeconds(std::max(counter.Cooldown(), 0.0f));
    // Three units of five read 3/5; none, with 75 seconds to wait, reads 01:15.
    m_text->SetText(counter.Amount() > 0 ? fmt::format("{}/{}", counter.Amount(), counter.MaxAmount())
                                         : fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

}  // namespace game
