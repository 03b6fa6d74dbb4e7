#pragma once

#include <deque>

#include "engine/base/Log.h"
#include "framework/gui/IImmediateGUIHandler.h"

namespace debug {

struct LogEntry {
    std::string logString;
    std::string stacktrace;
    engine::Severity type;
    bool isOpen = false;  ///< The stack trace shows.
};

/// Collects and counts the run's log for the console, and can draw the counts over the game. A singleton.
class IngameLog : public engine::Tracked, public VeskLib::IImmediateGUIHandler {
public:
    static constexpr std::size_t MAX_LOGS = 30;

    /// Start-up hooks: the first begins to listen, the second reads the saved switches.
    static void StartListening();
    static void RestoreSwitches();

    bool KeepLogs() const { return m_keepLogs; }
    void UpdateKeepLog(bool keep);
    void UpdateShowLogOverlay(bool show);
    void Clear();

    bool ShouldShow() override { return m_showOverlay; }
    void DrawGUINoAlloc() override;

    /// Oldest first; without `KeepLogs` only the last `MAX_LOGS`.
    std::deque<LogEntry> Logs;
    int InfoCount = 0;
    int WarningCount = 0;
    int ErrorCount = 0;

private:
    void Capture(const engine::LogMessage& message);

    bool m_keepLogs = false;
    bool m_showOverlay = false;
};

}  // namespace debug
