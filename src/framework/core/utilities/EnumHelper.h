#pragma once

#include <array>
#include <utility>

namespace VeskLib::EnumHelper {

/// Attaches values of one kind to the members of an enumeration. Specialise it with a table of pairs:
/// `template <> inline constexpr std::array kAttributes<Label, EColor>{std::pair{EColor::RED, Label{"Red"}}};`
template <class Attribute, class Enum>
inline constexpr std::array<std::pair<Enum, Attribute>, 0> kAttributes{};

/// The member's first attribute of that kind, or none.
template <class Attribute, class Enum>
constexpr const Attribute* GetAttributeOfType(Enum value) {
    for (const auto& [member, attribute] : kAttributes<Attribute, Enum>) {
        if (member == value) return &attribute;
    }
    return nullptr;
}

}  // namespace VeskLib::EnumHelper
