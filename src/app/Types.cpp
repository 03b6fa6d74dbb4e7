#include "app/Program.h"

// Each of these is defined in the Types.cpp of its folder.
namespace VeskLib {
// Framework
void RegisterCoreTypes(engine::TypeRegistry& types);
void RegisterGuiTypes(engine::TypeRegistry& types);
void RegisterParameterTypes(engine::TypeRegistry& types);
void RegisterUiTypes(engine::TypeRegistry& types);
void RegisterServiceTypes(engine::TypeRegistry& types);
}  // namespace VeskLib

namespace Relay {
// Publishing
void RegisterPublishingTypes(engine::TypeRegistry& types);
}  // namespace Relay

namespace game {
// Game
void RegisterSaveTypes(engine::TypeRegistry& types);
void RegisterDeviceTypes(engine::TypeRegistry& types);
}  // namespace game

namespace debug {
// Debug
void RegisterDebugTypes(engine::TypeRegistry& types);
}  // namespace debug

namespace app {

void RegisterTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Framework
    VeskLib::RegisterCoreTypes(types);
    VeskLib::RegisterGuiTypes(types);
    VeskLib::RegisterParameterTypes(types);
    VeskLib::RegisterUiTypes(types);
    VeskLib::RegisterServiceTypes(types);

    // Publishing
    Relay::RegisterPublishingTypes(types);

    // Game
    game::RegisterSaveTypes(types);
    game::RegisterDeviceTypes(types);

    // Debug
    debug::RegisterDebugTypes(types);
}

}  // namespace app
