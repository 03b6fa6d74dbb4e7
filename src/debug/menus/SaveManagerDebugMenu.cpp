/*
 * Draws a page that lists the save slots, picks the one for the next start, and adds, removes or
 * resets them. Each draw asks SaveManager anew, so only the half-typed slot name is kept here.
 * DrawSlot draws one line of the list and passes its clicks on to SaveManager.
 */
#include "debug/menus/SaveManagerDebugMenu.h"

#include "engine/base/Strings.h"
#include "engine/gui/Layout.h"
#include "engine/scene/Application.h"
#include "framework/core/save/SaveManager.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/DebugColors.h"

namespace debug {

using namespace engine;
using namespace VeskLib;

namespace {

constexpr Color kDarkGreen{0, 0.66f, 0, 1};

void DrawSlot(const std::string& name, bool isNext) {
    SaveManager& saves = SaveManager::Instance();
    const bool isActive = name == saves.GetActiveSlot();
    const gui::Row row(name);
    gui::Space(8);
    {
        // Colour and prefix rank the two states differently. With A active and B next, A is dark
        // green with "Currently: " and B is green with "Will load: "; a slot that is both is green
        // with "Currently: ".
        const gui::Tint tint(isNext ? DebugColors::GREEN : isActive ? kDarkGreen : kWhite);
        gui::Label((isActive ? "Currently: " : isNext ? "Will load: " : "") + name, {.width = 200});
    }
    gui::FlexibleSpace();
    if (gui::Button("Load", {.width = gui::kFit, .enabled = !isNext})) saves.SetSlotToLoadOnNextBoot(name);
    if (BetterGUI::ColoredButton("X", DebugColors::RED, {.width = 22, .enabled = !isNext && !isActive})) {
        saves.RemoveSlot(name);
    }
}

}  // namespace

void SaveManagerDebugMenu::OnDebugGUI() {
    SaveManager& saves = SaveManager::Instance();
    const gui::ScrollView scroll("Slots");
    {
        const gui::Tint tint(DebugColors::YELLOW);
        gui::Label("Slots will be reloaded after reboot!");
    }
    gui::Label("<b>Save slots:</b>");
    // A copy, so removing a slot from inside the loop does not disturb the iteration.
    const std::vector<std::string> slots = saves.GetAllSaveSlots();
    const std::string next = saves.GetCurrentSlot();
    for (const std::string& slot : slots) DrawSlot(slot, slot == next);
    {
        const gui::Row row;
        gui::Space(8);
        if (gui::TextField("New slot", m_newSlotName)) m_newSlotName = std::string(Trim(m_newSlotName));
        // An empty name or an exact duplicate keeps the button disabled; names that differ in case
        // count as different.
        const bool isNew = !m_newSlotName.empty() && std::ranges::count(slots, m_newSlotName) == 0;
        if (gui::Button("Add new slot", {.width = gui::kFit, .enabled = isNew})) {
            saves.AddSlot(std::exchange(m_newSlotName, {}));
        }
    }
    BetterGUI::Separator();
    gui::Label("App will stop if save data is reset!");
    if (gui::Button("Reset current slot save data")) {
        saves.ResetData();
        Application::Quit();
    }
    if (BetterGUI::ColoredButton("Kill App", DebugColors::RED)) Application::Quit();
}

}  // namespace debug
