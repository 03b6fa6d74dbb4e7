#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Node.h"

namespace engine {

class Object;
struct Reader;

/// The run's content. Paths start inside the assets folder and leave out ".yaml": "models/props/tree".
/// "file:key" is one entry of a file that holds several. What is missing or malformed throws a `ContentError`.
namespace Content {

/// Earlier folders hide the files of later ones.
void SetFolders(std::vector<std::filesystem::path> folders);
/// Adds a file from memory, in front of all folders. `file` has its extension.
void Provide(const std::string& file, std::string text);

/// The text of any file, named with its extension. Paths that leave the folders find nothing.
std::optional<std::string> ReadFile(const std::string& file);
/// The files in a folder and below it, sorted, as paths without the extension.
std::vector<std::string> List(const std::string& folder, const std::string& extension = ".yaml");
bool Exists(const std::string& path);
/// The path that a node names, where ":key" is an entry of the node's own file. Fails when nothing is there.
std::string ResolvePath(std::string path, const Node& where);
/// The parsed file or entry; it lasts for the run.
const Node& Document(const std::string& path);

/// `type` is the class to make when the asset doesn't name one with `type:`.
Asset& LoadAsset(const std::string& path, const std::type_info& type);
template <class T>
Ref<T> Load(const std::string& path) {
    if (T* asset = dynamic_cast<T*>(&LoadAsset(path, typeid(T)))) return asset;
    throw ContentError(path + ": the asset is of another type");
}
/// An asset written in place, which has no path.
Asset& ReadAsset(const Node& node, const std::type_info& type, const Reader& reader);
/// An object tree outside every scene, to read or to `Instantiate`.
Object& Template(const std::string& path);
/// Keeps an asset that code made until the run ends.
Asset& Adopt(std::unique_ptr<Asset> asset);

}  // namespace Content
}  // namespace engine
