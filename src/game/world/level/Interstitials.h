#pragma once

#include <functional>

namespace game {

/// False in the first levels, which end without an interstitial.
bool AreLevelInterstitialsDue();

/// Asks the framework's ad service for one, letting go of the joystick if it will show. `onDone` runs whatever comes
/// of it.
void PlayLevelInterstitial(std::function<void()> onDone = {});

}  // namespace game
