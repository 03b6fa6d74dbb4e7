/*
 * Adds the two device components to the engine's type registry in one call.
 */
#include "engine/assets/Reflect.h"
#include "game/device/ScreenResolutionManager.h"
#include "game/device/SettingsManager.h"

namespace game {

void RegisterDeviceTypes(engine::TypeRegistry& types) {
    types.Add<ScreenResolutionManager, SettingsManager>();
}

}  // namespace game
