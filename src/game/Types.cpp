#include "engine/assets/TypeInfo.h"

namespace game {

// Each of these is defined in the Types.cpp of a folder below.
void RegisterCombatTypes(engine::TypeRegistry& types);
void RegisterDeviceTypes(engine::TypeRegistry& types);
void RegisterMetaTypes(engine::TypeRegistry& types);
void RegisterSaveTypes(engine::TypeRegistry& types);
void RegisterScreenTypes(engine::TypeRegistry& types);
void RegisterWorldTypes(engine::TypeRegistry& types);

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterCombatTypes(types);
    RegisterDeviceTypes(types);
    RegisterMetaTypes(types);
    RegisterSaveTypes(types);
    RegisterScreenTypes(types);
    RegisterWorldTypes(types);
}

}  // namespace game
