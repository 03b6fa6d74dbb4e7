#pragma once

#include <string>
#include <typeinfo>

#include "engine/assets/TypeInfo.h"
#include "engine/base/Color.h"
#include "framework/ui/themes/BaseTheme.h"

namespace VeskLib {

/// Names a field of a theme. Content writes it as plain text.
struct ThemeProperty {
    /// `T` is the field's exact type, and another one throws. A missing field is logged and reads as empty.
    template <class T>
    T GetValue(const BaseTheme& theme) const {
        if (const void* value = Address(theme, typeid(T))) return *static_cast<const T*>(value);
        if constexpr (std::is_same_v<T, engine::Color>) return engine::kClear;
        return T{};
    }
    /// Logs an error when there is none.
    const engine::FieldInfo* FindField(const BaseTheme& theme) const;

    void Read(const engine::Node& node, const engine::Reader&) { FieldName = node.AsText(); }
    engine::Node Write() const { return engine::Node::Text(FieldName); }

    std::string FieldName;

private:
    const void* Address(const BaseTheme& theme, const std::type_info& type) const;
};

}  // namespace VeskLib
