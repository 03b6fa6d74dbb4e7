/*
 * Adds the GUI's settings and its two components to the type registry it is given.
 */
#include "engine/assets/Reflect.h"
#include "framework/gui/BetterGUISettings.h"
#include "framework/gui/ImmediateGUIManager.h"

namespace VeskLib {

void RegisterGuiTypes(engine::TypeRegistry& types) {
    types.Add<BetterGUISettings, ImmediateGUICaller, ImmediateGUIManager>();
}

}  // namespace VeskLib
