/*
 * Takes in log messages, counts them by severity and keeps their text for the console page.
 * Listening begins at start-up, before the debug manager exists, so the saved switches are read by
 * a later hook. From then on a change of a switch goes to the field and the tag together.
 */
#include "debug/console/IngameLog.h"

#include "debug/overlay/DebugManager.h"
#include "engine/gui/Layout.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/DebugColors.h"
#include "framework/gui/ImmediateGUIManager.h"

namespace debug {

using namespace engine;
using namespace VeskLib;

namespace {

constexpr const char* kKeepTag = "dm_Keep_Logs";
constexpr const char* kOverlayTag = "dm_Show_Logs_Overlay";

}  // namespace

void IngameLog::StartListening() {
    Log::OnMessage().Add(&Singleton<IngameLog>::Create(), &IngameLog::Capture);
}

void IngameLog::RestoreSwitches() {
    // Until here `m_keepLogs` is false, so even with the switch saved as on, the start-up messages
    // are held to `MAX_LOGS`.
    IngameLog& log = *Get<IngameLog>();
    log.m_keepLogs = Get<DebugManager>()->Tags().GetBool(kKeepTag);
    log.m_showOverlay = Get<DebugManager>()->Tags().GetBool(kOverlayTag);
    Get<ImmediateGUIManager>()->RegisterHandler(&log);
}

void IngameLog::Capture(const LogMessage& message) {
    ++(message.severity == Severity::Info      ? InfoCount
       : message.severity == Severity::Warning ? WarningCount
                                               : ErrorCount);
    Logs.push_back({message.text, message.stackTrace, message.severity});
    // The counters aren't lowered with it: after 40 infos the list holds 30, while `InfoCount`
    // says 40.
    if (!m_keepLogs && Logs.size() > MAX_LOGS) Logs.pop_front();
}

void IngameLog::UpdateKeepLog(bool keep) {
    Get<DebugManager>()->Tags().Set(kKeepTag, m_keepLogs = keep);
}

void IngameLog::UpdateShowLogOverlay(bool show) {
    Get<DebugManager>()->Tags().Set(kOverlayTag, m_showOverlay = show);
}

void IngameLog::Clear() {
    Logs.clear();
    InfoCount = WarningCount = ErrorCount = 0;
}

void IngameLog::DrawGUINoAlloc() {
    BetterGUI::BeginBetter(4, 4);
    const gui::Row row;
    for (const auto& [count, color] :
         {std::pair(ErrorCount, DebugColors::RED), {WarningCount, DebugColors::YELLOW}, {InfoCount, kWhite}}) {
        const gui::Tint tint(color);
        gui::Label(std::to_string(count), {.width = gui::kFit, .shadow = true});
        gui::Space(10);
    }
    gui::FlexibleSpace();
    BetterGUI::EndBetter();
}

}  // namespace debug
