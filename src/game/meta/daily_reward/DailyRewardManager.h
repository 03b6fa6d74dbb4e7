#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/save/SaveRecords.h"

namespace game {

/// Builds and advances the calendar: seven days a week, each with a standard and a VIP reward. The next day opens at
/// 10:00 on the day after the last claim, and only once today's rewards are taken, so a missed day is never lost.
/// A singleton.
class DailyRewardManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = 100;  // after the drone and the skins, which rewards ask
    static constexpr int kDaysInWeek = 7;

    /// Builds the week unless it stands. It stays empty when the settings have nothing to give.
    void RefreshReward();
    /// Moves on by one day if that is due, and answers whether it did.
    bool RefreshTimer();

    /// None for a day that the saved week doesn't have.
    static DailyRewardDayData* Day(int day);
    static engine::DateTime NextDayOpensAt();
    static bool IsStandardRewardWaiting();
    /// On today or an earlier day, but for the first of the week; whether or not the player is a VIP.
    static bool IsVipRewardWaiting();

    /// After the day has changed, with its week built.
    engine::Event<> OnCalendarChanged;

private:
    void Awake() override;
    void Update() override;

    DESCRIBE(DailyRewardManager, ())
};

}  // namespace game
