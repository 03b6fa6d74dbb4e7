#pragma once

namespace game {

/// Seconds after a result view shows. With `isOppoChanel` its interstitial opens then; else when it is left.
inline constexpr float kTimedPlaqueDelay = 1;

/// Tells the publisher how the level of that number, counted from 1, has ended.
void ReportLevelResult(int levelNumber, bool won);

/// Each opens the interstitial only on the channels whose moment it is.
void OpenTimedPlaque(const char* placement);
void OpenLeavingPlaque(const char* placement);

}  // namespace game
