/*
 * Sends focus loss, pause and quit to the same settle-and-save call; regaining focus or resuming
 * does nothing, and one departure may save more than once.
 */
#include "framework/core/save/SaveGameOnQuit.h"

#include "framework/core/save/SaveManager.h"

namespace VeskLib {

void SaveGameOnQuit::OnApplicationFocus(bool focused) {
    if (!focused) SaveManager::Instance().SettleAndSave();
}

void SaveGameOnQuit::OnApplicationPause(bool paused) {
    if (paused) SaveManager::Instance().SettleAndSave();
}

void SaveGameOnQuit::OnApplicationQuit() {
    SaveManager::Instance().SettleAndSave();
}

}  // namespace VeskLib
