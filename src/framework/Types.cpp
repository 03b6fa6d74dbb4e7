#include "engine/assets/TypeInfo.h"

namespace VeskLib {

// Each of these is defined in the Types.cpp of a folder below.
void RegisterCoreTypes(engine::TypeRegistry& types);
void RegisterGuiTypes(engine::TypeRegistry& types);
void RegisterParameterTypes(engine::TypeRegistry& types);
void RegisterServiceTypes(engine::TypeRegistry& types);
void RegisterUiTypes(engine::TypeRegistry& types);

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterGuiTypes(types);
    RegisterParameterTypes(types);
    RegisterServiceTypes(types);
    RegisterUiTypes(types);
}

}  // namespace VeskLib
