/*
 * Keeps shader values in a small list that is searched from the front by id. Ids compare as
 * pointers, because equal names share one stored string.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/base/RunLocal.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

RunLocal<PropertyBlock> g_globals;

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    static std::set<std::string, std::less<>> names;  // outlives runs, so that an id can be a constant
    // Elements of a std::set stay where they are as others come in, so a stored address remains
    // good.
    const auto known = names.find(name);
    m_name = &*(known != names.end() ? known : names.emplace(name).first);
}

PropertyBlock& PropertyBlock::Globals() {
    return *g_globals;
}

void PropertyBlock::Remove(PropertyId id) {
    std::erase_if(m_values, [id](const Value& value) { return value.id == id; });
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(m_values, id, &Value::id);
    return found != m_values.end() ? &*found : nullptr;
}

// A new entry starts with a zero vector and no texture. Use the reference at once, since another
// new entry may move the list.
PropertyBlock::Value& PropertyBlock::Entry(PropertyId id) {
    const auto found = std::ranges::find(m_values, id, &Value::id);
    return found != m_values.end() ? *found : m_values.emplace_back(id);
}

// `GetFloat` and `GetColor` read through this virtual method, so an override changes them too.
Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value->vector : Vec4(0);
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value->texture : Ref<Texture>();
}

}  // namespace engine
