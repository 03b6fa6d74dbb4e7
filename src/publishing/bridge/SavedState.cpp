/*
 * Answers each query from the game's current save and parameters, so nothing is cached here.
 */
#include "publishing/bridge/SavedState.h"

#include "game/Shortcuts.h"

namespace Relay::bridge {

using namespace game::Shortcuts;

bool IsMusicEnabled() {
    return SaveData().MusicEnabled;
}

bool AreFreeGemsUsedUp() {
    return SaveData().TotalFreeGemsRV >= GameParameters().MaxGemsRVBeforeRecharge;
}

}  // namespace Relay::bridge
