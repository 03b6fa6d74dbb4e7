/*
 * Draws the console page: the switches and filters on top, then the entries that pass the filters
 * in a scrolling list. The page keeps only the filters itself; the entries and switches belong to
 * `IngameLog`, and whether an entry is open is stored in the entry.
 */
#include "debug/console/IngameLogDebugMenu.h"

#include "debug/console/IngameLog.h"
#include "engine/gui/Layout.h"
#include "framework/core/registry/Singleton.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/DebugColors.h"

namespace debug {

using namespace engine;
using namespace VeskLib;

namespace {

struct Look {
    const char* name;
    Color color;
};

constexpr std::array<Look, 3> kLooks{{{"Info", kWhite}, {"Warning", DebugColors::YELLOW}, {"Error", DebugColors::RED}}};

constexpr float kIconSize = 16;

std::size_t KindOf(const LogEntry& entry) {
    // A severity above `Error` counts as an error, so the result stays within 0 to 2, the places
    // of `kLooks`, `m_shows` and the icons.
    return static_cast<std::size_t>(std::min(entry.type, Severity::Error));
}

void DrawEntry(LogEntry& entry, int row) {
    const gui::Box box(DebugColors::RowShade(row + 1));
    {
        const gui::Row line;
        gui::Icon(Get<IngameLogResources>()->Icon(KindOf(entry)), kIconSize);
        // The tint begins after the icon and ends with this block, so it colours the message but
        // neither the icon nor the stack trace.
        const gui::Tint tint(kLooks[KindOf(entry)].color);
        gui::Label(entry.logString);
    }
    if (entry.isOpen) gui::Label(entry.stacktrace);
    if (box.WasTapped()) entry.isOpen = !entry.isOpen;
}

}  // namespace

void IngameLogDebugMenu::DrawControls() {
    IngameLog& log = *Get<IngameLog>();
    {
        const gui::Row row;
        if (bool keep = log.KeepLogs(); gui::Toggle("Keep logs", keep, {.width = gui::kFit})) log.UpdateKeepLog(keep);
        gui::Space(4);
        if (bool show = log.ShouldShow(); gui::Toggle("Overlay", show, {.width = gui::kFit}))
            log.UpdateShowLogOverlay(show);
        gui::FlexibleSpace();
    }
    BetterGUI::Separator();
    const gui::Row row("Filters");
    for (std::size_t kind = 0; kind < kLooks.size(); ++kind) {
        gui::Icon(Get<IngameLogResources>()->Icon(kind), kIconSize);
        gui::Toggle(kLooks[kind].name, m_shows[kind], {.width = gui::kFit, .height = 19});
    }
    gui::FlexibleSpace();
    if (gui::Button("Clear ", {.width = gui::kFit})) log.Clear();
}

void IngameLogDebugMenu::OnDebugGUI() {
    DrawControls();
    const gui::ScrollView scroll("Entries");
    int row = 0;

    for (LogEntry& entry : Get<IngameLog>()->Logs) {
        // `row` goes up only for entries drawn, so hidden ones leave no gap in the row shades.
        if (m_shows[KindOf(entry)]) DrawEntry(entry, row++);
    }
}

}  // namespace debug
