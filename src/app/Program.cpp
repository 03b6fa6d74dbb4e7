#include "app/Program.h"

namespace app {

engine::Program MakeProgram() {
    return {
        .registerTypes = RegisterTypes,
        .hooks = StartupHooks(),
        .scenes = {},
        .settingsFolders = {"settings"},
    };
}

}  // namespace app
