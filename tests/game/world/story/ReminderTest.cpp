/*
 * Checks which local notifications are scheduled while the game is out of focus. They are
 * scheduled when the focus is lost and must be gone once it returns, so each StepOut starts from
 * an empty list. The tests override the sending hours through a game parameter, and the clock
 * decides which hour comes first.
 */
#include <set>

#include "engine/platform/Notifications.h"
#include "framework/parameters/ParameterValue.h"
#include "framework/services/notifications/NotificationManager.h"
#include "framework/ui/localisation/I18n.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;

class ReminderTest : public GameFixture {
protected:
    /// Leaves the game and comes back; returns what was scheduled meanwhile, in that order.
    std::vector<LocalNotification> StepOut() {
        // The list has to be copied before the focus returns, because coming back clears it.
        Game().SetFocus(false);
        std::vector<LocalNotification> left;
        for (const auto& [id, notification] : Notifications::Scheduled()) left.push_back(notification);
        Game().SetFocus(true);
        EXPECT_THAT(Notifications::Scheduled(), testing::IsEmpty());
        return left;
    }
    static std::size_t CountTexts(const std::vector<LocalNotification>& notifications) {
        std::set<std::string> texts;
        for (const LocalNotification& notification : notifications) texts.insert(notification.text);
        return texts.size();
    }
};

TEST_F(ReminderTest, TheyTakeTheNextHoursInTurnAfterAQuietSpell) {
    Boot();
    GameParameters().NotificationSendTimes.SetValueFromABTest({std::vector{12.5f, 19.0f}});
    EXPECT_THAT(StepOut(), testing::IsEmpty()) << "without permission";
    Get<VeskLib::NotificationManager>()->RequestAuthorization();
    // Without mission times only the reminders at the fixed hours are left to count.
    SaveData().NextMissionTimes.clear();
    const DateTime today = DateTime::Today();

    std::vector<LocalNotification> left = StepOut();  // at nine
    ASSERT_EQ(left.size(), 50);
    // At nine both hours are still ahead, so they are used today, and the third reminder wraps to
    // tomorrow at 24 + 12.5 = 36.5 hours.
    EXPECT_EQ(left[0].fireTime, today.AddHours(12.5));
    EXPECT_EQ(left[1].fireTime, today.AddHours(19));
    EXPECT_EQ(left[2].fireTime, today.AddHours(24 + 12.5));
    EXPECT_EQ(CountTexts(left), 3);

    Game().MoveClock(2 * 3600);
    SaveData().DroneData.IsUnlocked = true;
    left = StepOut();
    // It is eleven now, and 12.5 is only an hour and a half away, which is too soon after leaving.
    // At nine it was three and a half hours away and was taken.
    EXPECT_EQ(left.at(0).fireTime, today.AddHours(19));
    // The unlocked drone brings a fourth text into the rotation.
    EXPECT_EQ(CountTexts(left), 4);
    EXPECT_THAT(VeskLib::I18n::MissingKeys(), testing::IsEmpty());
}

TEST_F(ReminderTest, TheNextMissionIsAnnouncedUnlessAllAreSwitchedOff) {
    Boot();
    GameParameters().NotificationSendTimes.SetValueFromABTest({std::vector<float>()});
    Get<VeskLib::NotificationManager>()->RequestAuthorization();
    const DateTime soon = DateTime::Now().AddHours(3);
    // The later time stands first on purpose: only the earliest is announced, whatever its place
    // in the list.
    SaveData().NextMissionTimes = {soon.AddHours(5), soon};
    const std::vector<LocalNotification> left = StepOut();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].fireTime, soon);

    GameParameters().NotificationsEnabled.SetValueFromABTest({false});
    EXPECT_THAT(StepOut(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
