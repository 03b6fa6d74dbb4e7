#pragma once

#include <array>

#include "debug/overlay/IDebugMenu.h"

namespace debug {

struct LogEntry;

/// The log, filtered by severity. A tap on an entry shows its stack trace.
class IngameLogDebugMenu : public DebugMenu {
public:
    IngameLogDebugMenu() : DebugMenu("Console Logs", kTools) {}
    void OnDebugGUI() override;

private:
    void DrawControls();

    std::array<bool, 3> m_shows{true, true, true};  // infos, warnings, errors
};

}  // namespace debug
