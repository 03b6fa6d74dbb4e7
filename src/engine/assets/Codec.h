/*
 * Chooses at compile time how each type is read from a node, written to one and cloned, through
 * specialisations of Codec. Containers and owners call the codec of what they hold, so nested
 * values work to any depth, and types without a specialisation fall to the general template. The
 * clone map is passed down through every Copy until it reaches the references, which use it to
 * point at clones instead of originals. Reading reuses the present value in several codecs, so
 * content can change part of it, while lists start afresh.
 */
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/assets/TypeInfo.h"
#include "engine/base/Curve.h"
#include "engine/base/Describe.h"

namespace engine {

// Only declared here, so that the general codec can use it without the header that defines it.
template <class T>
const TypeInfo& TypeOf();

/// How a value is read from a node, written to one and cloned. This one serves described classes, which may add:
/// - `void Read(const Node&, const Reader&)` to take over reading (`ReadFields(*this, ...)` is the usual way),
/// - `Node Write() const` and `void CopyFrom(const T&, const CloneMap&)` likewise,
/// - `void OnRead()`, called after the value was read or cloned.
/// A class with a `Read` of its own needs no description; it is then cloned by assignment.
template <class T>
struct Codec {
    // Looks for the function that Boost.Describe declares for a described class. The null pointer
    // serves only to find the overload and is never followed.
    static constexpr bool kDescribed = requires { boost_private_member_descriptor_fn(static_cast<T**>(nullptr)); };

    static void Read(T& value, const Node& node, const Reader& reader) {
        if constexpr (requires { value.Read(node, reader); }) {
            value.Read(node, reader);
        } else {
            // Polymorphic classes pass without a description of their own.
            static_assert(kDescribed || std::is_polymorphic_v<T>, "This type needs a DESCRIBE or a Codec");
            TypeOf<T>().ReadFields(&value, node, reader);
        }
        // Runs after either way of reading, so a class can rebuild what it derives from its
        // fields.
        if constexpr (requires { value.OnRead(); }) value.OnRead();
    }
    static Node Write(const T& value) {
        if constexpr (requires { Node(value.Write()); }) {
            return value.Write();
        } else {
            return TypeOf<T>().WriteFields(&value);
        }
    }
    // A CopyFrom of the class comes first, then copying field by field, which redirects
    // references. Plain assignment is left for classes with neither, so references inside those
    // keep pointing at the originals.
    static void Copy(T& to, const T& from, const CloneMap& clones) {
        if constexpr (requires { to.CopyFrom(from, clones); }) {
            to.CopyFrom(from, clones);
        } else if constexpr (kDescribed || std::is_base_of_v<Polymorphic, T>) {
            TypeOf<T>().CopyFields(&to, &from, clones);
        } else {
            to = from;
        }
        if constexpr (requires { to.OnRead(); }) to.OnRead();
    }
};

/// Base of the codecs of values that hold no references.
template <class T>
struct PlainCodec {
    // Assignment ignores the clone map, so a type that holds a Ref must not use this base, or its
    // clones would still refer to the originals.
    static void Copy(T& to, const T& from, const CloneMap&) { to = from; }
};

// Declares a full specialisation whose Read and Write are defined in Codec.cpp; Copy comes from
// PlainCodec. Being full, it wins over the constrained templates below, which matters for bool, an
// integral type, and for std::string, which looks like a list.
#define ENGINE_PLAIN_CODEC(T)                                        \
    template <>                                                      \
    struct Codec<T> : PlainCodec<T> {                                \
        static void Read(T& value, const Node& node, const Reader&); \
        static Node Write(const T& value);                           \
    }
ENGINE_PLAIN_CODEC(bool);
ENGINE_PLAIN_CODEC(float);
ENGINE_PLAIN_CODEC(double);
ENGINE_PLAIN_CODEC(std::string);
ENGINE_PLAIN_CODEC(Vec2);
ENGINE_PLAIN_CODEC(Vec3);
ENGINE_PLAIN_CODEC(Vec4);
ENGINE_PLAIN_CODEC(Quat);
ENGINE_PLAIN_CODEC(Color);
ENGINE_PLAIN_CODEC(Curve);
ENGINE_PLAIN_CODEC(Gradient);
ENGINE_PLAIN_CODEC(Node);

template <std::integral T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Node& node, const Reader&) {
        const std::int64_t number = node.AsInteger();
        // Checked before the cast, which would wrap silently: 300 for an 8-bit unsigned field
        // fails instead of becoming 44.
        if (!std::in_range<T>(number)) node.Fail("the number is out of range");
        value = static_cast<T>(number);
    }
    static Node Write(T value) { return Node::Number(static_cast<std::int64_t>(value)); }
};

int ReadEnum(const Node& node, const std::vector<Enumerator>& enumerators, const Reader& reader);

// Enums are written by name, while ReadEnum accepts the name or the number. The value passes
// through int on the way in.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Node& node, const Reader& reader) {
        value = static_cast<T>(ReadEnum(node, Enumerators<T>(), reader));
    }
    static Node Write(T value) { return Node::Text(EnumName(value)); }
};

/// Lists, and sets (written as lists). A list that is read replaces the one there was.
template <class T>
requires requires(T list, typename T::value_type item) {
    // Inserting at the end suits both vectors and sets. The two conditions after it leave maps to
    // their own codec, and classes with their own Read to the general one.
    list.insert(list.end(), std::move(item));
    requires !requires {
        typename T::mapped_type;
    };
    requires !requires(const Node& node, const Reader& reader) {
        list.Read(node, reader);
    };
}
struct Codec<T> {
    using Item = typename T::value_type;

    static void Read(T& list, const Node& node, const Reader& reader) {
        list.clear();
        for (const Node& itemNode : node.Items()) {
            // Each item is finished before it goes in, because the elements of a set can't be
            // changed afterwards.
            Item item{};
            Codec<Item>::Read(item, itemNode, reader);
            list.insert(list.end(), std::move(item));
        }
    }
    static Node Write(const T& list) {
        Node node(Node::Kind::List);
        for (const Item& item : list) node.Append(Codec<Item>::Write(item));
        return node;
    }
    static void Copy(T& to, const T& from, const CloneMap& clones) {
        // The target is emptied first, so `to` and `from` must be different lists.
        to.clear();
        for (const Item& original : from) {
            Item item{};
            Codec<Item>::Copy(item, original, clones);
            to.insert(to.end(), std::move(item));
        }
    }
};

template <class Item, std::size_t Size>
struct Codec<std::array<Item, Size>> {
    static void Read(std::array<Item, Size>& list, const Node& node, const Reader& reader) {
        // The size is fixed by the type, so a shorter or longer list fails before any item
        // changes. Items are then read in place rather than replaced.
        if (node.Items().size() != Size) node.Fail("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i) Codec<Item>::Read(list[i], node.Items()[i], reader);
    }
    static Node Write(const std::array<Item, Size>& list) {
        Node node(Node::Kind::List);
        for (const Item& item : list) node.Append(Codec<Item>::Write(item));
        return node;
    }
    static void Copy(std::array<Item, Size>& to, const std::array<Item, Size>& from, const CloneMap& clones) {
        for (std::size_t i = 0; i < Size; ++i) Codec<Item>::Copy(to[i], from[i], clones);
    }
};

/// Maps whose keys are written as scalars. In content, a map that is read adds to the entries there were.
template <class T>
requires requires(T map, const Node& node, const Reader& reader) {
    typename T::mapped_type;
    requires !requires {
        map.Read(node, reader);
    };
}
struct Codec<T> {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;

    static void Read(T& map, const Node& node, const Reader& reader) {
        // Lenient reading starts from an empty map, so entries missing from the node disappear
        // instead of surviving from before.
        if (reader.lenient) map.clear();
        for (const Node& entry : node.Entries()) {
            Key key{};
            Codec<Key>::Read(key, entry.KeyNode(), reader);
            // map[key] finds the present entry or makes a default one, so the value's codec can
            // build on what was there. With entries a and b, a node that names only b leaves a as
            // it is.
            Codec<Value>::Read(map[key], entry, reader);
        }
    }
    static Node Write(const T& map) {
        Node node(Node::Kind::Map);
        // The key's node is reduced to its text, so this works only for keys whose codec writes a
        // scalar.
        for (const auto& [key, value] : map) node.Set(Codec<Key>::Write(key).AsText(), Codec<Value>::Write(value));
        return node;
    }
    static void Copy(T& to, const T& from, const CloneMap& clones) {
        to.clear();
        for (const auto& [originalKey, value] : from) {
            Key key{};
            // Keys go through their codec too, so a key that is a reference moves over to the
            // clone.
            Codec<Key>::Copy(key, originalKey, clones);
            Codec<Value>::Copy(to[key], value, clones);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const Reader& reader) {
        if (node.IsNull()) return value.reset();
        // A present value is read into, not replaced, so its codec decides what is kept. An empty
        // optional gets a default value first.
        Codec<T>::Read(value ? *value : value.emplace(), node, reader);
    }
    static Node Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Node(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones) {
        if (!from) return to.reset();
        // emplace discards the old value, so nothing of it shows through in the clone.
        Codec<T>::Copy(to.emplace(), *from, clones);
    }
};

/// Reads into `current` and answers none, unless the node's `type:` (or, without `current`, `base`) asks for a new
/// value. `dropped` is set for an unknown type in stored data.
std::unique_ptr<Polymorphic> ReadPolymorphic(Polymorphic* current, const std::type_info& base, const Node& node,
                                             const Reader& reader, bool& dropped);
Node WritePolymorphic(const Polymorphic& value);
// With the default empty map, no reference is redirected: the clone refers to the same objects as
// the original.
std::unique_ptr<Polymorphic> ClonePolymorphic(const Polymorphic& value, const CloneMap& clones = {});

/// An owned value that may be absent. A `Polymorphic` one is written `{type: Class, field: ...}`.
template <class Pointer, class T>
struct OwnerCodec {
    static void Read(Pointer& value, const Node& node, const Reader& reader) {
        if (node.IsNull()) return value.reset();
        if constexpr (std::derived_from<T, Polymorphic>) {
            bool dropped = false;
            std::unique_ptr<Polymorphic> made = ReadPolymorphic(value.get(), typeid(T), node, reader, dropped);
            // Tested while `made` still owns the object, so a failure frees it and leaves the old
            // value in place.
            if (made && !dynamic_cast<T*>(made.get())) node.Fail("a value of this type can't stand here");
            // With neither set, the present value was read in place and the pointer stays. For a
            // dropped type `made` is empty, so the reset leaves the owner empty.
            if (made || dropped) value.reset(dynamic_cast<T*>(made.release()));
        } else {
            if (!value) value = std::make_unique<T>();
            Codec<T>::Read(*value, node, reader);
        }
    }
    static Node Write(const Pointer& value) {
        if (!value) return {};
        if constexpr (std::derived_from<T, Polymorphic>) {
            return WritePolymorphic(*value);
        } else {
            return Codec<T>::Write(*value);
        }
    }
    // Copies are deep, for shared_ptr as well: two owners of one object end up with a clone each,
    // no longer shared between them.
    static void Copy(Pointer& to, const Pointer& from, const CloneMap& clones) {
        if (!from) return to.reset();
        if constexpr (std::derived_from<T, Polymorphic>) {
            to.reset(dynamic_cast<T*>(ClonePolymorphic(*from, clones).release()));
        } else {
            to = std::make_unique<T>();
            Codec<T>::Copy(*to, *from, clones);
        }
    }
};
template <class T>
struct Codec<std::unique_ptr<T>> : OwnerCodec<std::unique_ptr<T>, T> {};
template <class T>
struct Codec<std::shared_ptr<T>> : OwnerCodec<std::shared_ptr<T>, T> {};

/// What a reference is looking for.
struct RefTarget {
    // Carries what ResolveRef needs to know about T, so that function needs no template. `accepts`
    // is a plain function pointer and can't capture anything.
    const std::type_info& type;
    bool isAsset;
    bool (*accepts)(Tracked* candidate);
};
/// None only for a null node.
Tracked* ResolveRef(const Node& node, const RefTarget& wanted, const Reader& reader);
/// Only assets can be written, as their path.
Node WriteRef(const Tracked* target);

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, const Reader& reader) {
        // The dynamic cast also accepts classes derived from T, and a T that is only an interface
        // of the tracked object.
        const RefTarget wanted{typeid(T), std::is_base_of_v<Asset, T>,
                               [](Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }};
        // A null node resolves to none, which clears the reference.
        ref = dynamic_cast<T*>(ResolveRef(node, wanted, reader));
    }
    static Node Write(const Ref<T>& ref) { return WriteRef(dynamic_cast<const Tracked*>(ref.Get())); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        // The map is searched by the Tracked address, hence the cast; the address of the T part
        // may differ from it.
        const auto clone = clones.find(dynamic_cast<const Tracked*>(from.Get()));
        // A target that was cloned along is replaced by its clone. One that isn't in the map is
        // shared with the original.
        to = clone == clones.end() ? from : Ref<T>(dynamic_cast<T*>(clone->second));
    }
};

}  // namespace engine
