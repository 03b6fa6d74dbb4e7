/*
 * Turns parsed documents into live assets and object templates and holds both for the run. A
 * request for an asset first looks in the path cache. On a miss, Make gathers the chain of bases,
 * picks the class, registers the asset and reads the layers into it. Templates have a cache of
 * their own. In both caches the entry is made before the content is read, and taken out again if
 * reading throws.
 */
#include "engine/assets/Content.h"

#include "engine/assets/LoadedAssets.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/TypeInfo.h"
#include "engine/base/RunLocal.h"
#include "engine/base/StackTrace.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

// "models/props/tree" gives the name "tree", "trees:oak" gives "oak". Without a separator, npos +
// 1 wraps to 0 and the whole path is the name. The name is taken first because the next step moves
// the path away.
void Asset::SetPath(std::string path) {
    m_name = path.substr(path.find_last_of("/:") + 1);
    m_path = std::move(path);
}

namespace Content {
namespace {

constexpr std::size_t kMaxBases = 16;

struct Loaded {
    std::vector<std::unique_ptr<Asset>> assets;
    std::unordered_map<std::string, Asset*> assetsByPath;
    std::unordered_map<std::string, std::unique_ptr<Object>> templates;
};

RunLocal<Loaded> g_loaded;

/// The node and those it is based on, the furthest base first.
std::vector<const Node*> WithBases(const Node& node) {
    std::vector<const Node*> layers{&node};
    while (const Node* base = layers.front()->Find("base")) {
        // The asset itself is the first layer, so 16 bases make 17 layers and only a further
        // `base` fails. This check is what ends a circular chain.
        if (layers.size() > kMaxBases) base->Fail("the asset is based on itself");
        layers.insert(layers.begin(), &Document(ResolvePath(base->AsText(), *base)));
    }
    return layers;
}

const TypeInfo& ClassOf(const std::vector<const Node*>& layers, const std::type_info& fallback) {
    const TypeInfo* type = TypeRegistry::Current().Find(fallback);
    // Nearer layers come later, so their `type` wins over that of a base.
    for (const Node* layer : layers) {
        const Node* tag = layer->Find("type");
        if (!tag) continue;
        type = TypeRegistry::Current().Find(tag->AsText());
        if (!type) tag->Fail("there is no class " + tag->AsText());
    }
    if (!type || !type->create) {
        layers.back()->Fail("say with 'type' which registered kind of " + ShortTypeName(fallback) + " this is");
    }
    return *type;
}

Asset& Make(const Node& node, const std::string& path, const std::type_info& fallback, const Reader& reader) {
    const std::vector<const Node*> layers = WithBases(node);
    const TypeInfo& type = ClassOf(layers, fallback);
    std::unique_ptr<Polymorphic> made = type.create();
    if (!dynamic_cast<Asset*>(made.get())) node.Fail(type.name + " is not an asset");
    Asset& asset = Adopt(std::unique_ptr<Asset>(dynamic_cast<Asset*>(made.release())));
    asset.SetPath(path);

    // Known before it is read, so that assets may refer to each other.
    if (!path.empty()) g_loaded->assetsByPath[path] = &asset;
    try {
        // `read` takes an untyped pointer, so this has to be the address of the whole object, not
        // of its Asset part.
        void* instance = dynamic_cast<void*>(&asset);
        for (const Node* layer : layers) type.ops->read(instance, layer->Without("type").Without("base"), reader);
        asset.OnLoaded();
    } catch (...) {
        // Only the path is forgotten, so the next load starts anew; the asset itself stays in
        // `assets`.
        g_loaded->assetsByPath.erase(path);
        throw;
    }
    return asset;
}

}  // namespace

// A known asset is returned whatever `type` asks for; `Load` checks the class afterwards.
Asset& LoadAsset(const std::string& path, const std::type_info& type) {
    const auto known = g_loaded->assetsByPath.find(path);
    return known == g_loaded->assetsByPath.end() ? Make(Document(path), path, type, {}) : *known->second;
}

Asset& ReadAsset(const Node& node, const std::type_info& type, const Reader& reader) {
    return Make(node, {}, type, reader);
}

Object& Template(const std::string& path) {
    if (const auto known = g_loaded->templates.find(path); known != g_loaded->templates.end()) return *known->second;
    // Fetched before the map is touched, so a missing path leaves no empty entry behind.
    const Node& document = Document(path);
    Object& root = *(g_loaded->templates[path] = Lifecycle::NewDormant(path.substr(path.find_last_of("/:") + 1)));
    try {
        ReadObject(root, document);
    } catch (...) {
        g_loaded->templates.erase(path);
        throw;
    }
    return root;
}

std::span<const std::unique_ptr<Asset>> LoadedAssets() {
    return g_loaded->assets;
}

Asset& Adopt(std::unique_ptr<Asset> asset) {
    return *g_loaded->assets.emplace_back(std::move(asset));
}

}  // namespace Content
}  // namespace engine
