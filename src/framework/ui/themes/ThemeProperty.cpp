/*
 * Finds a theme's field by name at run time and hands out its address, so that `GetValue` can read
 * it as the type its caller asked for.
 */
#include "framework/ui/themes/ThemeProperty.h"

#include "engine/base/Log.h"

namespace VeskLib {

const engine::FieldInfo* ThemeProperty::FindField(const BaseTheme& theme) const {
    const engine::FieldInfo* field = engine::TypeRegistry::Current().Get(typeid(theme)).FindField(FieldName);
    if (!field) engine::Log::Error("Theme property {} not found!", FieldName);
    return field;
}

const void* ThemeProperty::Address(const BaseTheme& theme, const std::type_info& type) const {
    const engine::FieldInfo* field = FindField(theme);
    if (!field) return nullptr;
    if (*field->type != type) throw engine::ContentError("Theme property " + FieldName + " is of another type");
    // Casting to `void*` gives the start of the most derived object, the same type whose fields
    // were looked up through `typeid`.
    return field->address(const_cast<void*>(dynamic_cast<const void*>(&theme)));
}

}  // namespace VeskLib
