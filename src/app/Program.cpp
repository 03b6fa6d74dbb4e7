/*
 * Fills in the program description: type registration, start-up hooks, scene paths and settings
 * folder.
 */
#include "app/Program.h"

namespace app {

engine::Program MakeProgram() {
    return {
        .registerTypes = RegisterTypes,
        .hooks = StartupHooks(),
        .scenes = {"scenes/FirstScene", "scenes/LoadingScene", "scenes/MainScene"},
        .settingsFolders = {"settings"},
    };
}

}  // namespace app
