#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/base/Ref.h"

namespace engine {

class Object;
struct TypeInfo;

/// What a value is read in.
struct Reader {
    /// The object whose component is being read, and the top object of the file that the text stands in.
    Object* object = nullptr;
    Object* fileRoot = nullptr;
    /// For stored data: unknown fields are skipped, and a value of an unknown type reads as none.
    bool lenient = false;
};

/// From each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// A `Codec` without its type.
struct ValueOps {
    void (*read)(void* value, const Node& node, const Reader& reader);
    Node (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CloneMap& clones);
};

struct FieldInfo {
    std::string_view name;
    void* (*address)(void* instance);
    const std::type_info* type;
    const ValueOps* ops;
};

struct MethodInfo {
    std::string_view name;
    /// A method with a parameter reads it from `argument`.
    void (*call)(void* instance, const Node& argument);
    /// Throws when `argument` doesn't suit.
    void (*check)(const Node& argument);
};

/// One class as content and saves see it. Instances are passed as pointers to the whole object.
struct TypeInfo {
    std::string name;
    const std::type_info* type = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const ValueOps* ops = nullptr;
    /// None for abstract classes and for those that are not `Polymorphic`.
    std::unique_ptr<Polymorphic> (*create)() = nullptr;

    int executionOrder = 0;
    bool fixedUpdates = false;
    bool updates = false;
    bool lateUpdates = false;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Fields that the map leaves out keep their values.
    void ReadFields(void* instance, const Node& map, const Reader& reader) const;
    Node WriteFields(const void* instance) const;
    void CopyFields(void* to, const void* from, const CloneMap& clones) const;
};

/// The classes that can be made by name: components, assets and polymorphic values.
/// Include "engine/assets/Reflect.h" to add to it.
class TypeRegistry {
public:
    static TypeRegistry& Current();

    template <class... T>
    void Add();
    /// Two classes can't share a name.
    void Add(const TypeInfo& type);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    /// Throws when the class is not registered.
    const TypeInfo& Get(const std::type_info& type) const;
    /// In the order they were added.
    const std::vector<const TypeInfo*>& All() const { return m_all; }

private:
    std::vector<const TypeInfo*> m_all;
    std::unordered_map<std::string_view, const TypeInfo*> m_byName;
    std::unordered_map<std::string_view, const TypeInfo*> m_byTypeId;
};

/// Calls a described method on every component of the object that has it, and answers whether any had.
bool Send(Object& object, std::string_view method, const Node& argument = {});

}  // namespace engine
