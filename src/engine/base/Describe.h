#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Lists, last in a class, the fields that content and saves hold and the methods that content may call:
/// `DESCRIBE(Lantern, (Lamp), m_glow, Light)`. Name only bases that are described themselves; at most 52 members.
/// Enumerations use BOOST_DEFINE_ENUM_CLASS, BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM.
#define DESCRIBE(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (), (), (__VA_ARGS__))

namespace engine {

struct Enumerator {
    std::string_view name;
    int value;
};

template <class Enum>
const std::vector<Enumerator>& Enumerators() {
    static const auto all = []<template <class...> class List, class... D>(List<D...>) {
        return std::vector<Enumerator>{{D::name, static_cast<int>(D::value)}...};
    }(boost::describe::describe_enumerators<Enum>());
    return all;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const Enumerator& entry : Enumerators<Enum>()) values.push_back(static_cast<Enum>(entry.value));
    return values;
}

/// The value's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    for (const Enumerator& entry : Enumerators<Enum>()) {
        if (entry.value == static_cast<int>(value)) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const Enumerator& entry : Enumerators<Enum>()) {
        if (entry.name == name) return static_cast<Enum>(entry.value);
    }
    return std::nullopt;
}

}  // namespace engine
