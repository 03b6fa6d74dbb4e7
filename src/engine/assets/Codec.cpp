/*
 * Converts between content nodes and the engine's basic values, and handles objects whose class is
 * known only at run time. Readers accept short forms, such as one number for a whole vector or
 * curve, while writers give the full form that the same reader takes back. Input that doesn't fit
 * ends in Node::Fail, which names the problem. The polymorphic functions look the class up in the
 * current TypeRegistry and work through its type-erased operations.
 */
#include "engine/assets/Codec.h"

#include <fmt/format.h>

#include "engine/base/StackTrace.h"

namespace engine {
namespace {

template <class Vector>
Vector ReadVector(const Node& node) {
    // One number fills every axis: 2 reads as (2, 2, 2) in a Vec3.
    if (node.IsScalar()) return Vector(node.AsFloat());
    if (std::ssize(node.Items()) != Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = node.Items()[static_cast<std::size_t>(i)].AsFloat();
    return vector;
}

template <class Vector>
Node WriteVector(const Vector& vector) {
    Node list;
    for (int i = 0; i < Vector::length(); ++i) list.Append(Node::Number(vector[i]));
    return list;
}

Color ReadColor(const Node& node) {
    if (node.IsList()) {
        // Three channels get an alpha of 1. Any other count goes to the Vec4 reader, which fails
        // unless there are four.
        const Vec4 channels = node.Items().size() == 3 ? Vec4(ReadVector<Vec3>(node), 1) : ReadVector<Vec4>(node);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    if (const auto color = Color::Parse(node.AsText())) return *color;
    node.Fail("expected a colour, in quotes if it starts with #");
}

template <class Key>
void CheckOrder(const std::vector<Key>& keys, const Node& node) {
    // Equal times pass, so two keys may share a moment; only a step back fails.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) node.Fail("the keys are not in order of time");
}

}  // namespace

void Codec<bool>::Read(bool& value, const Node& node, const Reader&) {
    value = node.AsBool();
}
Node Codec<bool>::Write(const bool& value) {
    return Node::Bool(value);
}
void Codec<float>::Read(float& value, const Node& node, const Reader&) {
    value = node.AsFloat();
}
Node Codec<float>::Write(const float& value) {
    return Node::Number(value);
}
void Codec<double>::Read(double& value, const Node& node, const Reader&) {
    value = node.AsDouble();
}
Node Codec<double>::Write(const double& value) {
    return Node::Number(value);
}
void Codec<std::string>::Read(std::string& value, const Node& node, const Reader&) {
    value = node.AsText();
}
Node Codec<std::string>::Write(const std::string& value) {
    return Node::Text(value);
}
void Codec<Vec2>::Read(Vec2& value, const Node& node, const Reader&) {
    value = ReadVector<Vec2>(node);
}
Node Codec<Vec2>::Write(const Vec2& value) {
    return WriteVector(value);
}
void Codec<Vec3>::Read(Vec3& value, const Node& node, const Reader&) {
    value = ReadVector<Vec3>(node);
}
Node Codec<Vec3>::Write(const Vec3& value) {
    return WriteVector(value);
}
void Codec<Vec4>::Read(Vec4& value, const Node& node, const Reader&) {
    value = ReadVector<Vec4>(node);
}
Node Codec<Vec4>::Write(const Vec4& value) {
    return WriteVector(value);
}
void Codec<Color>::Read(Color& value, const Node& node, const Reader&) {
    value = ReadColor(node);
}
Node Codec<Color>::Write(const Color& value) {
    return WriteVector(value.ToVec4());
}
void Codec<Node>::Read(Node& value, const Node& node, const Reader&) {
    value = node;
}
Node Codec<Node>::Write(const Node& value) {
    return value;
}

void Codec<Quat>::Read(Quat& value, const Node& node, const Reader&) {
    // A single number is a turn about the y axis alone. Writing gives all three angles, so 90
    // comes back as a list.
    value = node.IsScalar() ? Euler(0, node.AsFloat(), 0) : Euler(ReadVector<Vec3>(node));
}
Node Codec<Quat>::Write(const Quat& value) {
    return WriteVector(ToEuler(value));
}

void Codec<Curve>::Read(Curve& value, const Node& node, const Reader&) {
    value = node.IsScalar() ? Curve::Constant(node.AsFloat()) : Curve();
    if (node.IsScalar()) return;
    for (const Node& keyNode : node.Items()) {
        // A key is [time, value] or [time, value, slope]. A missing slope stays empty rather than
        // 0, so that Write can leave it out again.
        const bool sloped = keyNode.Items().size() == 3;
        const Vec3 key = sloped ? ReadVector<Vec3>(keyNode) : Vec3(ReadVector<Vec2>(keyNode), 0);
        value.keys.push_back({key.x, key.y, sloped ? std::optional(key.z) : std::nullopt});
    }
    CheckOrder(value.keys, node);
}

Node Codec<Curve>::Write(const Curve& value) {
    Node list(Node::Kind::List);
    for (const Curve::Key& key : value.keys) {
        Node& keyNode = list.Append(WriteVector(Vec2(key.time, key.value)));
        if (key.slope) keyNode.Append(Node::Number(*key.slope));
    }
    return list;
}

void Codec<Gradient>::Read(Gradient& value, const Node& node, const Reader&) {
    value.keys.clear();
    // A scalar, or a list that starts with a number, is one colour for the whole gradient. A list
    // of keys starts with a name or a nested list instead.
    if (node.IsScalar() || (!node.Items().empty() && node.Items().front().IsNumeric())) {
        value.keys.push_back({0, ReadColor(node)});
        return;
    }
    // Colours without a time are spread evenly by their place in the list: three land at 0, 0.5
    // and 1. The lower bound of 1 avoids dividing by zero for a single colour.
    const float spacing = 1 / std::max(1.0f, static_cast<float>(node.Items().size()) - 1);
    for (const Node& key : node.Items()) {
        if (key.IsList() && key.Items().size() == 2) {
            value.keys.push_back({key.Items()[0].AsFloat(), ReadColor(key.Items()[1])});
        } else {
            // Each entry adds one key, so the number of keys so far is this entry's index, even
            // after entries with times of their own.
            value.keys.push_back({spacing * static_cast<float>(value.keys.size()), ReadColor(key)});
        }
    }
    CheckOrder(value.keys, node);
}

Node Codec<Gradient>::Write(const Gradient& value) {
    Node list(Node::Kind::List);
    for (const Gradient::Key& key : value.keys) {
        // Every key is written as a pair with its time, so Read never takes the list for a single
        // colour.
        Node& keyNode = list.Append({});
        keyNode.Append(Node::Number(key.time));
        keyNode.Append(Codec<Color>::Write(key.color));
    }
    return list;
}

int ReadEnum(const Node& node, const std::vector<Enumerator>& enumerators, const Reader&) {
    for (const Enumerator& entry : enumerators) {
        // The number is compared as text, so an enumerator of value 1 matches "1" but not "01".
        if (entry.name == node.AsText() || std::to_string(entry.value) == node.AsText()) return entry.value;
    }
    std::string names;
    for (const Enumerator& entry : enumerators) names += fmt::format(" {}", entry.name);
    node.Fail(fmt::format("'{}' is none of{}", node.AsText(), names));
}

std::unique_ptr<Polymorphic> ReadPolymorphic(Polymorphic* current, const std::type_info& base, const Node& node,
                                             const Reader& reader, bool& dropped) {
    const TypeRegistry& types = TypeRegistry::Current();
    const Node* tag = node.Find("type");
    // An explicit type wins. Without one, the class of the present value is kept, and only then
    // does the declared base serve.
    const TypeInfo* type = tag ? types.Find(tag->AsText()) : types.Find(current ? typeid(*current) : base);
    if (!type || !type->create) {
        // Only a named but unknown class in lenient reading is dropped. A missing tag still fails,
        // as does any unknown class in strict reading.
        dropped = reader.lenient && tag;
        if (dropped) return nullptr;
        if (tag) tag->Fail("there is no class " + tag->AsText());
        node.Fail("say with 'type' which registered kind of " + ShortTypeName(base) + " this is");
    }
    // A value of the same class is read in place and keeps its identity. For another class a fresh
    // one is made, and nothing of the old value carries over.
    std::unique_ptr<Polymorphic> made = current && typeid(*current) == *type->type ? nullptr : type->create();
    // The cast to void* gives the address of the whole object, which the type-erased functions
    // need, as a base may lie at an offset within it. The tag is taken off because it is not a
    // field.
    type->ops->read(dynamic_cast<void*>(made ? made.get() : current), node.Without("type"), reader);
    return made;
}

Node WritePolymorphic(const Polymorphic& value) {
    const TypeInfo& type = TypeRegistry::Current().Get(typeid(value));
    Node node = type.ops->write(dynamic_cast<const void*>(&value));
    // Set after the fields are written, so that ReadPolymorphic can find the class again.
    node.Set("type", Node::Text(type.name));
    return node;
}

std::unique_ptr<Polymorphic> ClonePolymorphic(const Polymorphic& value, const CloneMap& clones) {
    const TypeInfo& type = TypeRegistry::Current().Get(typeid(value));
    if (!type.create) throw std::logic_error(type.name + " can't be cloned: it has no default constructor");
    std::unique_ptr<Polymorphic> clone = type.create();
    // Both addresses are those of the whole objects, and of the same class, since the clone was
    // created from the value's own type.
    type.ops->copy(dynamic_cast<void*>(clone.get()), dynamic_cast<const void*>(&value), clones);
    return clone;
}

}  // namespace engine
