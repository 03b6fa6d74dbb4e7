#pragma once

#include "engine/runtime/Program.h"

namespace app {

/// The whole game, for any driver to run.
engine::Program MakeProgram();

void RegisterTypes(engine::TypeRegistry& types);
std::vector<engine::StartupHook> StartupHooks();

}  // namespace app
