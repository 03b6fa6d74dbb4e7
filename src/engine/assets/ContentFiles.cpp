/*
 * Finds content files by name and serves them as text or as parsed nodes. FindDocument splits the
 * entry key off a path, gets the text from ReadFile and the node from Parse, and keeps the result
 * in `documents`. Provided texts come before the folders. A document once found stays as it is for
 * the run, even if SetFolders or Provide is called later.
 */
#include <fstream>
#include <map>
#include <set>

#include "engine/assets/Content.h"
#include "engine/base/RunLocal.h"

namespace engine::Content {
namespace {

namespace fs = std::filesystem;

struct Files {
    std::vector<fs::path> folders;
    std::map<std::string, std::string> provided;
    std::unordered_map<std::string, std::shared_ptr<const Node>> documents;
};

RunLocal<Files> g_files;

// Whole path components are compared: `a/../b` is refused, `a..b` is not.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

/// Parsing is most of a boot's time, and a process may boot hundreds of times: unchanged text is parsed once.
std::shared_ptr<const Node> Parse(std::string text, const std::string& file) {
    static std::unordered_map<std::string, std::pair<std::string, std::shared_ptr<const Node>>> parsed;
    auto& [source, document] = parsed[file];
    if (!document || source != text) {
        // Assigned before `source`: if parsing throws, the stored pair still doesn't match the
        // text and the next call parses again. Whoever holds the previous document keeps it alive
        // through their own pointer.
        document = std::make_shared<const Node>(ParseYaml(text, file));
        source = std::move(text);
    }
    return document;
}

const Node* FindDocument(const std::string& path) {
    // "props/trees:oak" is the entry `oak` of "props/trees.yaml". Only the first colon splits.
    const std::size_t colon = path.find(':');
    const std::string file = path.substr(0, colon) + ".yaml";
    std::shared_ptr<const Node>& document = g_files->documents[file];
    if (!document) {
        std::optional<std::string> text = ReadFile(file);
        // The null pointer stays in the map and counts as not loaded, so a file provided later is
        // still found.
        if (!text) return nullptr;
        document = Parse(std::move(*text), file);
    }
    return colon == std::string::npos ? document.get() : document->Find(path.substr(colon + 1));
}

}  // namespace

void SetFolders(std::vector<fs::path> folders) {
    g_files->folders = std::move(folders);
}

void Provide(const std::string& file, std::string text) {
    g_files->provided[file] = std::move(text);
}

std::optional<std::string> ReadFile(const std::string& file) {
    if (g_files->provided.contains(file)) return g_files->provided[file];
    if (!StaysInside(file)) return std::nullopt;
    for (const fs::path& folder : g_files->folders) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(folder / file, error);
        if (error) continue;
        std::string text(size, '\0');
        // Binary mode keeps the bytes read in step with `size`; a shorter read counts as a
        // failure.
        if (!std::ifstream(folder / file, std::ios::binary).read(text.data(), std::ssize(text))) {
            throw ContentError(file + ": the file can't be read");
        }
        return text;
    }
    return std::nullopt;
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    // The set sorts the paths and lists a file only once when several folders hold it.
    std::set<std::string> paths;
    const auto add = [&](const std::string& file) {
        if (file.ends_with(extension)) paths.insert(file.substr(0, file.size() - extension.size()));
    };
    for (const auto& [file, text] : g_files->provided) {
        // The added slash keeps `models` from matching "models2/tree.yaml".
        if (folder.empty() || file.starts_with(folder + "/")) add(file);
    }
    for (const fs::path& root : g_files->folders) {
        std::error_code missing;
        // With the error code given, a root that lacks the folder yields an empty range instead of
        // an exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) add(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

// Loads and parses the file if it isn't loaded yet, so malformed content throws here instead of
// giving false.
bool Exists(const std::string& path) {
    return FindDocument(path) != nullptr;
}

std::string ResolvePath(std::string path, const Node& where) {
    // In "props/trees.yaml", ":oak" becomes "props/trees:oak".
    if (path.starts_with(':')) path = where.File().substr(0, where.File().rfind('.')) + path;
    if (!Exists(path)) where.Fail("there is no asset " + path);
    return path;
}

const Node& Document(const std::string& path) {
    if (const Node* document = FindDocument(path)) return *document;
    throw ContentError("There is no asset " + path);
}

}  // namespace engine::Content
