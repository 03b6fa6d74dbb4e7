#include "app/Program.h"

// Each of these is defined in the Types.cpp at the top of its layer.
namespace VeskLib {
void RegisterFrameworkTypes(engine::TypeRegistry& types);
}
namespace Relay {
void RegisterPublishingTypes(engine::TypeRegistry& types);
}
namespace game {
void RegisterGameTypes(engine::TypeRegistry& types);
}
namespace debug {
void RegisterDebugTypes(engine::TypeRegistry& types);
}

namespace app {

void RegisterTypes(engine::TypeRegistry& types) {
    VeskLib::RegisterFrameworkTypes(types);
    Relay::RegisterPublishingTypes(types);
    game::RegisterGameTypes(types);
    debug::RegisterDebugTypes(types);
}

}  // namespace app
