/*
 * Makes a fresh object of each page named below and returns them in one list, which owns them.
 */
#include "debug/console/IngameLogDebugMenu.h"
#include "debug/menus/CalendarMenus.h"
#include "debug/menus/CameraDebug.h"
#include "debug/menus/FrameworkMenus.h"
#include "debug/menus/GameMenus.h"
#include "debug/menus/SaveManagerDebugMenu.h"
#include "debug/performance/PerformanceGUI.h"

namespace debug {
namespace {

// The comma fold runs from left to right, so the pages come out in the order in which their types
// are named; a new page needs its type added below.
template <class... Menu>
void Add(DebugMenus& menus) {
    (menus.push_back(std::make_unique<Menu>()), ...);
}

}  // namespace

DebugMenus MakeDebugMenus() {
    DebugMenus menus;
    Add<SaveManagerDebugMenu, GameParameterDebugMenu, I18nDebugMenu, IngameLogDebugMenu, PerformanceDebugMenu,
        AdManagerDebugMenu, NotificationDebugMenu, CurrencyDebugMenu, LevelDebugMenu>(menus);
    Add<CameraDebug, EnvironmentDebugMenu, DroneDebugMenu, GlobalUpgradesDebugMenu, SkinDebugMenu, WeaponDebugMenu,
        DailyRewardDebug, MissionDebug, DailyDealDebug>(menus);
    return menus;
}

}  // namespace debug
