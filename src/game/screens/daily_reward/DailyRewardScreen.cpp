/*
 * Redraws the week's slots, puts the next-day marker between two day labels, scrolls to today and
 * pays a claimed slot. Showing the screen refreshes the reward in DailyRewardManager before
 * drawing, and a calendar change leads to the same ShowToday(). A claim is recorded in the save
 * data before payment begins, but SaveGame() runs only in the callback handed to Pay().
 */
#include "game/screens/daily_reward/DailyRewardScreen.h"

#include "engine/canvas/ScrollView.h"
#include "game/Shortcuts.h"
#include "game/meta/daily_reward/DailyRewardManager.h"
#include "game/screens/daily_reward/DailyRewardSlot.h"
#include "game/world/hud/InputBlocker.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void DailyRewardScreen::Awake() {
    InitSingleton(this);
    RewardScreen::Awake();
    // A slot that went on showing the old day would pay its reward against the new one's record.
    Get<DailyRewardManager>()->OnCalendarChanged.Add(this, &DailyRewardScreen::ShowToday);
}

void DailyRewardScreen::OnShow() {
    Get<DailyRewardManager>()->RefreshReward();
    ShowToday();
}

void DailyRewardScreen::ShowToday() {
    for (const auto& slot : Owner().GetComponentsInChildren<DailyRewardSlot>()) slot->RefreshUi();
    // The marker and the scroll below both read positions, so the layout has to be settled first.
    RectTransform::Of(*m_contentPanel).RebuildLayout();

    const int today = SaveData().DailyRewardDay;
    const bool hasNextDay = today + 1 < DailyRewardManager::kDaysInWeek;
    m_nextDayNode->SetActive(hasNextDay);
    if (hasNextDay) {
        Vec3 place = m_nextDayNode->LocalPosition();
        // Halfway between the two labels: heights of -100 and -200 put the marker at -150. On the
        // last day there is no second label to read, hence the check above.
        place.y = (m_daysText.at(today)->LocalPosition().y + m_daysText.at(today + 1)->LocalPosition().y) / 2;
        m_nextDayNode->SetLocalPosition(place);
    }
    FocusOnTransform(*m_daysText.at(today));
}

void DailyRewardScreen::FocusOnTransform(const Object& target) {
    // Speed left over from a swipe would carry the list away from the target.
    m_scrollRect->velocity = Vec2(0);
    Object& window = m_scrollRect->Owner();
    RectTransform& content = RectTransform::Of(*m_contentPanel);
    const float height = RectTransform::Of(window).Size().y;
    // Measured downwards in the window's own space. With a window 600 high and content of 1400, a
    // depth of 900 scrolls to 600, a depth of 100 gives -200 and stops at 0, and a depth of 1300
    // stops at 800. Content shorter than the window stays at 0.
    const float depth =
        window.InverseTransformPoint(content.Position()).y - window.InverseTransformPoint(target.Position()).y;
    // Beyond its ends the list would only spring back, moving the slot from under the finger.
    content.SetAnchoredPosition({0, std::max(0.0f, std::min(depth - height / 2, content.Size().y - height))});
}

void DailyRewardScreen::ClaimSlot(const DailyRewardSlot& slot) {
    // The slot must have a day and a reward. DailyRewardSlot::OnClick() ensures both by testing
    // Reward(), which is null when there is no day.
    DailyRewardDayData& day = *slot.Day();
    (slot.IsVip() ? day.ClaimedVIP : day.ClaimedStandard) = true;
    SaveData().LastDailyRewardClaim = DateTime::Now();
    Pay(*slot.Reward(), slot.RewardData(), slot.Position(), slot.Position(), [] {
        if (const auto blocker = Get<InputBlocker>()) blocker->SetInputBlocked(false);
        VeskLib::SaveManager::Instance().SaveGame();
    });
}

}  // namespace game
