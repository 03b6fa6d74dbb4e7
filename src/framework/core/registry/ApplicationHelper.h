#pragma once

namespace VeskLib::ApplicationHelper {

/// True from the moment the application starts to quit. Tear-down steps test it so as to do nothing then.
bool IsQuitting();
void Quit();

/// Start-up hook: clears the flag and listens for the end of the run.
void Initialise();

}  // namespace VeskLib::ApplicationHelper
