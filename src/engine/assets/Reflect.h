/*
 * Generates the functions through which untyped code reaches the values, fields and methods of a
 * class. `TypeOf` builds one `TypeInfo` per class at first use; `MakeTypeInfo` fills it by walking
 * the Boost.Describe lists of the class and its bases. Each member becomes a captureless lambda
 * that casts a `void*` back to the described class, so that pointer must be to the whole object,
 * even for a member of a base. `ReadValue` and `WriteValue` skip the tables and go straight to the
 * `Codec`.
 */
#pragma once

#include <boost/describe/members.hpp>

#include "engine/assets/Codec.h"
#include "engine/base/StackTrace.h"
#include "engine/scene/Object.h"

/// Turns a class's `DESCRIBE` into a `TypeInfo`. It is slow to compile and needs every referred-to class complete:
/// include it only where types are registered or values are read and written by hand.
namespace engine {

template <class T>
void ReadValue(T& value, const Node& node, const Reader& reader = {}) {
    Codec<T>::Read(value, node, reader);
}
template <class T>
T ReadValue(const Node& node, const Reader& reader = {}) {
    T value{};
    Codec<T>::Read(value, node, reader);
    return value;
}
template <class T>
Node WriteValue(const T& value) {
    return Codec<T>::Write(value);
}
template <class T>
void ReadFields(T& value, const Node& map, const Reader& reader) {
    TypeOf<T>().ReadFields(&value, map, reader);
}

namespace detail {

template <class T>
inline constexpr ValueOps kValueOps{
    [](void* value, const Node& node, const Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), node, reader); },
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const CloneMap& clones) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
    }};

// Declared only for `decltype`: it deduces the type of a method's one parameter without `const`
// and reference, so that a `const std::string&` is read into a `std::string`. A described method
// with two parameters matches nothing and doesn't compile.
template <class Argument, class Class, class Result>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument));

template <class T, auto Member>
void AddMember(TypeInfo& info, const char* name) {
    if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        const auto address = [](void* instance) -> void* { return &(static_cast<T*>(instance)->*Member); };
        info.fields.push_back({name, address, &typeid(Value), &kValueOps<Value>});
    } else if constexpr (std::is_invocable_v<decltype(Member), T&>) {
        const auto call = [](void* instance, const Node&) { (void)(static_cast<T*>(instance)->*Member)(); };
        info.methods.push_back({name, call, [](const Node&) {}});
    } else {
        using Argument = decltype(ArgumentOf(Member));
        // The argument is read with a default `Reader`: strict, and with no object or file root
        // for references to start from.
        const auto call = [](void* instance, const Node& argument) {
            (void)(static_cast<T*>(instance)->*Member)(ReadValue<Argument>(argument));
        };
        // The check does the same reading as the call and drops the value, so a bad argument shows
        // without an instance.
        info.methods.push_back({name, call, [](const Node& argument) { ReadValue<Argument>(argument); }});
    }
}

// `Declaring` climbs through the bases while `T` stays the class being registered, so that each
// address is worked out from a `T*`. Bases go first, which puts their fields ahead of the class's
// own. A base that isn't described ends the climb there.
template <class T, class Declaring>
void AddMembers(TypeInfo& info) {
    if constexpr (Codec<Declaring>::kDescribed) {
        [&]<template <class...> class List, class... Base>(List<Base...>) {
            (AddMembers<T, typename Base::type>(info), ...);
        }(decltype(boost_base_descriptor_fn(static_cast<Declaring**>(nullptr)))());
        // Only the private list of the description is read; members in its public or protected
        // lists get no entry.
        [&]<template <class...> class List, class... Member>(List<Member...>) {
            (AddMember<T, Member::pointer>(info, Member::name), ...);
        }(decltype(boost_private_member_descriptor_fn(static_cast<Declaring**>(nullptr)))());
    }
}

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo info;
    info.name = ShortTypeName(typeid(T));
    info.type = &typeid(T);
    info.ops = &kValueOps<T>;
    AddMembers<T, T>(info);
    if constexpr (std::derived_from<T, Polymorphic> && std::is_default_constructible_v<T>) {
        info.create = []() -> std::unique_ptr<Polymorphic> { return std::make_unique<T>(); };
    }
    if constexpr (std::derived_from<T, Component>) {
        // An override is either out of reach or a member of another class.
        using Inherited = void (Component::*)();
        info.executionOrder = T::kExecutionOrder;
        // `&T::FixedUpdate` has the type of the class that declares the method. Inherited
        // unchanged from `Component`, it equals `Inherited` and the flag is false. With an
        // override the type names another class, or access is denied; either way the requirement
        // fails and the flag is true. The next two flags work alike.
        info.fixedUpdates = !requires {
            requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
        };
        info.updates = !requires {
            requires std::same_as<decltype(&T::Update), Inherited>;
        };
        info.lateUpdates = !requires {
            requires std::same_as<decltype(&T::LateUpdate), Inherited>;
        };
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    // The registry keeps this address and compares it to tell a repeated registration from a clash
    // of names, so there must be just one per class.
    static const TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

template <class... T>
void TypeRegistry::Add() {
    (Add(TypeOf<T>()), ...);
}

}  // namespace engine
