/*
 * Adds the component types of the reward screens and their relatives to the registry that is
 * passed in, one call for each group of related screens.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LinearGradient.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/screens/daily_reward/DailyRewardScreen.h"
#include "game/screens/daily_reward/DailyRewardSlot.h"
#include "game/screens/deals/DailyDealGenerator.h"
#include "game/screens/deals/DailyDealSlot.h"
#include "game/screens/energy/ModeSwitches.h"
#include "game/screens/energy/RefillPopups.h"
#include "game/screens/energy/RefillWidgets.h"
#include "game/screens/missions/AchievementScreen.h"
#include "game/screens/missions/MissionButton.h"
#include "game/screens/missions/MissionRows.h"
#include "game/screens/missions/MissionScreen.h"
#include "game/screens/rewards/NotifMarkers.h"
#include "game/screens/rewards/RewardDisplay.h"
#include "game/screens/upgrades/DroneProgressBarWidget.h"

namespace game {

/// Also the screens built on these: missions, the daily reward, deals, energy and lives.
void RegisterRewardScreenTypes(engine::TypeRegistry& types) {
    // The markers' base `NotifMarker` is left out: it is abstract, so only the four classes that
    // answer `IsSomethingWaiting` can be created.
    types.Add<RewardDisplay, MissionNotifMarker, AchievementNotifMarker, RewardMarker, MenuNotifMarker>();
    types.Add<MissionScreen, MissionWidget, MissionTimeWidget, MissionButton, AchievementScreen, AchievementWidget>();
    // `RewardScreen` has no entry in any of these calls, as it serves only as a base for screens
    // that claim rewards.
    types.Add<DailyRewardScreen, DailyRewardSlot, DailyDealGenerator, DailyDealSlot>();
    types.Add<EnergyWidget, LifeWidget, EnergyPopup, LifePopup>();
    types.Add<DisableObjectEnergyLife, DisableIfNoAdsAndPayToPlay, DisableNoAdsObject, NoAdsEnergyLifeTextChanger>();
}

}  // namespace game
