#pragma once

#include "engine/base/Build.h"
#include "game/meta/deals/DealDraw.h"
#include "game/meta/missions/AchievementManager.h"
#include "game/meta/missions/MissionManager.h"
#include "game/screens/shop/IAPShopScreen.h"
#include "game/world/hud/InputBlocker.h"
#include "support/GameFixture.h"
#include "support/ShippedLevels.h"

namespace game {

/// The whole game, for tests of missions, achievements, the calendar and deals.
class MetaFixture : public GameFixture {
protected:
    static constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

    /// At the first level that shows the mission button, with the three places filled.
    void BootMeta(GameSetup setup = {}) {
        setup.level = std::max(setup.level, test::levels::FirstWithMissions());
        Boot(setup);
        Game().Frames(2);
    }

    void Open(const std::string& button, const std::string& view) {
        Tap(button);
        Await(view, [&] { return IsShowing(view); });
        Game().Wait(0.6);
    }
    void OpenDeals() {
        Shortcuts::Get<IAPShopScreen>()->OpenShopAtSection(EShopSection::DAILY_DEALS);
        Game().Wait(0.6);
    }
    void Close(const std::string& view) {
        Tap(view + "/Close");
        Game().Wait(0.3);
    }
    /// Taps, and waits until the reward is paid and the screen has come to rest.
    void Claim(const std::string& element) {
        Tap(element);
        Await("the end of the claim", [] { return !IsInputBlocked(); });
        Game().Wait(0.5);
    }
    /// Sets the clock forward to the next time that it shows this hour, and lets the game notice.
    void SkipTo(double hour) {
        const double ahead = hour * kHour - engine::DateTime::Now().TimeOfDay().TotalSeconds();
        Game().MoveClock(ahead > 0 ? ahead : ahead + kDay);
        Game().Frames(2);
    }

    static GameSaveData& Save() { return Shortcuts::SaveData(); }
    static MissionManager& Missions() { return *Shortcuts::Get<MissionManager>(); }
    static AchievementManager& Achievements() { return *Shortcuts::Get<AchievementManager>(); }
    static bool IsInputBlocked() { return Shortcuts::Get<InputBlocker>()->Owner().IsActive(); }
    static void Complete(MissionHandler& handler) { handler.MissionData().Progress = handler.Goal(); }
    static bool IsLit(const std::string& lobbyButton) {
        const auto home = Shortcuts::Get<VeskLib::UIViewManager>()->GetView("HomeScreen");
        return home->Owner().FindDescendant(lobbyButton)->Find("Badge")->IsActive();
    }
};

}  // namespace game
