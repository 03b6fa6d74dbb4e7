/*
 * Decides whether the current level is late enough for an interstitial, and shows one through the
 * AdManager.
 */
#include "game/world/level/Interstitials.h"

#include "framework/core/input/VirtualJoystick.h"
#include "framework/services/ads/AdManager.h"
#include "game/Shortcuts.h"

namespace game {

using namespace Shortcuts;
using VeskLib::AdManager;

bool AreLevelInterstitialsDue() {
    // The index counts from 0 and the parameter from 1: with a minimum of 3, index 2 is the first
    // that qualifies.
    return LevelManager().CurrentLevelIndex() + 1 >= GameParameters().FirstISMinimumLevel;
}

void PlayLevelInterstitial(std::function<void()> onDone) {
    if (Get<AdManager>()->GetInterstitialState() == AdManager::EInterstitialAdResult::SUCCESS) {
        Get<VeskLib::VirtualJoystick>()->ReleaseJoystick();
    }
    Get<AdManager>()->ShowInterstitial([onDone = std::move(onDone)](AdManager::EInterstitialAdResult) {
        if (onDone) onDone();
    });
}

}  // namespace game
