#include "debug/overlay/DebugManager.h"
#include "debug/overlay/DebugManagerButton.h"
#include "debug/performance/PerformanceGUI.h"
#include "debug/performance/PerformanceSettings.h"
#include "engine/assets/Reflect.h"

namespace debug {

void RegisterDebugTypes(engine::TypeRegistry& types) {
    types.Add<DebugManager, DebugManagerSettings, DebugManagerButton, PerformanceGUI, PerformanceSettings>();
}

}  // namespace debug
