#pragma once

namespace engine {

class Desktop;
class Runtime;
class Window;

/// Runs frames on the system's clock until the game or the desktop asks to quit.
///
/// Like a phone, it suspends a game that leaves the foreground: nothing attacks a player who has switched windows.
/// The frame after the return is as long as the absence.
void RunInRealTime(Runtime& runtime, Desktop& desktop, Window& window);

}  // namespace engine
