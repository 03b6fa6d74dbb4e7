/*
 * Turns the text of a reference into a pointer to an object, component or asset, and an asset back
 * into its path. `FindTarget` splits the text at `@` into a place and a component selector. The
 * place's first character chooses the search: `.` starts at the object being read, `$` looks up a
 * name from the file's root outwards, and the rest are content paths. `ResolveRef` then checks the
 * result against the wanted type.
 */
#include "engine/assets/Codec.h"
#include "engine/assets/Content.h"
#include "engine/base/StackTrace.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// "Name" or "Name/Child": inside the file's own tree first, then in ever wider trees around it.
Object* FindNamed(std::string_view path, Object* fileRoot) {
    // Without a slash the whole path is the name: "Door" gives 4, and the second `min` keeps the
    // rest's start at 4, since `substr` throws beyond the end.
    const std::size_t slash = std::min(path.find('/'), path.size());
    for (Object* scope = fileRoot; scope; scope = scope->Parent()) {
        if (Object* named = scope->FindDescendant(path.substr(0, slash))) {
            return named->Find(path.substr(std::min(slash + 1, path.size())));
        }
    }
    return nullptr;
}

// Takes "Type#label", where either part may be left out: "#left" matches a component of any type
// labelled "left", and an empty selector the first one that suits.
Tracked* FindComponent(Object& object, std::string_view selector, const RefTarget& wanted) {
    const std::size_t hash = selector.find('#');
    const std::string_view type = selector.substr(0, hash);
    for (const auto& component : object.Components()) {
        if (!type.empty() && component->Type().name != type) continue;
        if (hash != std::string_view::npos && component->Label() != selector.substr(hash + 1)) continue;
        if (wanted.accepts(component.get())) return component.get();
    }
    return nullptr;
}

Tracked* FindTarget(const Node& node, const RefTarget& wanted, const Reader& reader) {
    if (!node.IsScalar() && wanted.isAsset) return &Content::ReadAsset(node, wanted.type, reader);

    const std::string& text = node.AsText();
    const std::size_t at = text.find('@');
    const std::string place = text.substr(0, at);
    Object* object = nullptr;
    if (place.starts_with('.')) {
        if (reader.object) object = reader.object->Find(place);
    } else if (place.starts_with('$')) {
        object = FindNamed(std::string_view(place).substr(1), reader.fileRoot);
    } else {
        const std::string path = Content::ResolvePath(place, node);
        // An asset returns here, before a selector after `@` is looked at.
        if (wanted.isAsset || Content::Document(path).Find("type")) return &Content::LoadAsset(path, wanted.type);
        object = &Content::Template(path);
    }
    if (!object) node.Fail("there is no object " + place);
    if (at != std::string::npos) return FindComponent(*object, std::string_view(text).substr(at + 1), wanted);
    // The object itself comes before its components if both would suit.
    return wanted.accepts(object) ? object : FindComponent(*object, {}, wanted);
}

}  // namespace

Tracked* ResolveRef(const Node& node, const RefTarget& wanted, const Reader& reader) {
    if (node.IsNull()) return nullptr;
    Tracked* target = FindTarget(node, wanted, reader);
    if (!wanted.accepts(target)) {
        node.Fail((node.IsScalar() ? node.AsText() : "this") + " is no " + ShortTypeName(wanted.type));
    }
    return target;
}

Node WriteRef(const Tracked* target) {
    const auto* asset = dynamic_cast<const Asset*>(target);
    return asset && !asset->Path().empty() ? Node::Text(asset->Path()) : Node();
}

}  // namespace engine
