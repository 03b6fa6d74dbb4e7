#pragma once

namespace game {

/// Asks the framework's ad service for an interstitial as a menu opens or closes: if `isEnabled`, the switch for that
/// menu, is on, and neither during a level nor on the first levels.
void RequestMenuInterstitial(bool isEnabled);

}  // namespace game
