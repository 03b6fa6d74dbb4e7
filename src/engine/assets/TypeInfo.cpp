/*
 * Reads, writes and copies instances field by field, keeps the registry of classes, and calls
 * methods by name. The `TypeInfo` functions don't know a field's type: they take its address in
 * the instance and pass that to the field's `ops`. The registry owns nothing: its values are
 * pointers and its keys are views of names held elsewhere, so a registered `TypeInfo` must outlive
 * it and keep its name.
 */
#include "engine/assets/TypeInfo.h"

#include "engine/base/RunLocal.h"
#include "engine/base/StackTrace.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

RunLocal<TypeRegistry> g_registry;

// A linear search in which the first of two equal names wins. The pointer leads into the vector
// and holds only until that changes.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

const TypeInfo* Lookup(const std::unordered_map<std::string_view, const TypeInfo*>& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindByName(fields, fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindByName(methods, methodName);
}

void TypeInfo::ReadFields(void* instance, const Node& map, const Reader& reader) const {
    for (const Node& entry : map.Entries()) {
        if (const FieldInfo* field = FindField(entry.Key())) {
            field->ops->read(field->address(instance), entry, reader);
        } else if (!reader.lenient) {
            entry.Fail(name + " has no such field");
        }
    }
}

Node TypeInfo::WriteFields(const void* instance) const {
    Node map(Node::Kind::Map);
    for (const FieldInfo& field : fields) {
        // `address` takes a mutable instance because reading shares it; the cast is only for that,
        // as `write` gets a const pointer.
        map.Set(std::string(field.name), field.ops->write(field.address(const_cast<void*>(instance))));
    }
    return map;
}

// Both pointers must be to whole objects of this class, as the same `address` is applied to each.
void TypeInfo::CopyFields(void* to, const void* from, const CloneMap& clones) const {
    for (const FieldInfo& field : fields) {
        field.ops->copy(field.address(to), field.address(const_cast<void*>(from)), clones);
    }
}

TypeRegistry& TypeRegistry::Current() {
    return *g_registry;
}

void TypeRegistry::Add(const TypeInfo& type) {
    // `try_emplace` leaves a taken name alone, so the entry tells who holds it. The same
    // `TypeInfo` again changes nothing, and a different one throws before the other two containers
    // are touched.
    const auto [entry, isNew] = m_byName.try_emplace(type.name, &type);
    if (entry->second != &type) throw std::logic_error("Two registered classes are named " + type.name);
    if (!isNew) return;
    m_byTypeId[type.type->name()] = &type;
    m_all.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    return Lookup(m_byName, name);
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    return Lookup(m_byTypeId, type.name());
}

const TypeInfo& TypeRegistry::Get(const std::type_info& type) const {
    if (const TypeInfo* info = Find(type)) return *info;
    throw std::logic_error("The class " + ShortTypeName(type) + " is not registered");
}

bool Send(Object& object, std::string_view method, const Node& argument) {
    bool received = false;
    // By index: a method may add a component.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        // Fetched anew in each round, as adding a component may move the vector's elements. The
        // size is reread too, so a component added by a call is also reached.
        Component* component = object.Components()[i].get();
        if (const MethodInfo* found = component->Type().FindMethod(method)) {
            // `dynamic_cast<void*>` gives the start of the whole object, which is what the stored
            // call casts back from; the `Component` part may lie elsewhere in it.
            found->call(dynamic_cast<void*>(component), argument);
            received = true;
        }
    }
    return received;
}

}  // namespace engine
