/*
 * Filters the requests for an interstitial around menus before they reach the ad service.
 */
#include "game/screens/rewards/MenuInterstitial.h"

#include "framework/core/input/VirtualJoystick.h"
#include "framework/services/ads/AdManager.h"
#include "game/Shortcuts.h"

namespace game {

using namespace Shortcuts;
using VeskLib::AdManager;

void RequestMenuInterstitial(bool isEnabled) {
    if (!isEnabled || GameStateManager()->State() == VeskLib::EGameState::INGAME) return;
    // With a minimum of 3, index 1 is level 2 and returns, while index 2 goes on.
    if (LevelManager().CurrentLevelIndex() + 1 < GameParameters().FirstISMinimumLevel) return;
    AdManager& ads = *Get<AdManager>();
    // The state decides only whether the joystick is released; the request is made either way.
    if (ads.GetInterstitialState() == AdManager::EInterstitialAdResult::SUCCESS) {
        Get<VeskLib::VirtualJoystick>()->ReleaseJoystick();
    }
    ads.ShowInterstitial();
}

}  // namespace game
