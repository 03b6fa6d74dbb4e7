#pragma once

#include "engine/base/Event.h"

/// What running code may know and ask of the run as a whole.
namespace engine::Application {

/// Asks the driver to end the run after this frame.
void Quit();
bool IsQuitRequested();
/// After every component's `OnApplicationQuit`, before objects are destroyed.
Event<>& OnQuitting();

}  // namespace engine::Application
