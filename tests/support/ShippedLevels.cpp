/*
 * Answers questions about the campaign from the YAML assets. `Asset` parses and caches files,
 * `Shipped` builds the level tags and world starts from them on first use, and the public
 * functions search that one table.
 */
#include "support/ShippedLevels.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/base/Build.h"
#include "engine/storage/Files.h"

namespace test::levels {
namespace {

/// "settings/WorldList" or "levels/homestead:level_7".
const engine::Node& Asset(const std::string& path) {
    // Callers keep references into these nodes; a map leaves them valid when later files are
    // added.
    static std::map<std::string, engine::Node> files;
    const std::string file = path.substr(0, path.find(':')) + ".yaml";
    auto found = files.find(file);
    if (found == files.end()) {
        const auto text = engine::ReadFile(engine::Build::SourceFolder() / "assets" / file);
        if (!text) throw std::runtime_error("No shipped asset " + file);
        found = files.emplace(file, engine::ParseYaml(*text, file)).first;
    }
    const std::size_t colon = path.find(':');
    // "levels/homestead:level_7" gives the node `level_7` of levels/homestead.yaml; without a
    // colon the whole file is the answer.
    return colon == std::string::npos ? found->second : found->second.At(path.substr(colon + 1));
}

struct Campaign {
    std::vector<std::string> tags;                    // one a level; empty for an ordinary one
    std::vector<std::pair<int, std::string>> worlds;  // each world's first level and path, in order
};

// A level's own tag wins, even an empty one; otherwise the chain of bases is followed until one
// has a tag.
std::string TagOf(const engine::Node& level) {
    if (const engine::Node* tag = level.Find("m_levelTag")) return tag->AsText();
    if (const engine::Node* base = level.Find("base")) return TagOf(Asset(base->AsText()));
    return "";
}

const Campaign& Shipped() {
    static const Campaign campaign = [] {
        Campaign read;
        // Kept in list order, so a position in `tags` is the level's index.
        for (const engine::Node& level : Asset("settings/LevelSettings").At("LevelList").At("Levels").Items()) {
            read.tags.push_back(TagOf(Asset(level.AsText())));
        }
        for (const engine::Node& world : Asset("settings/WorldList").At("WorldDefinitions").Entries()) {
            read.worlds.emplace_back(world.KeyNode().AsInteger(), world.AsText());
        }
        // Pairs compare by first level, which puts the worlds in the order of play that
        // `LastOfWorld` relies on.
        std::ranges::sort(read.worlds);
        return read;
    }();
    return campaign;
}

int WorldStart(int world) {
    const auto& worlds = Shipped().worlds;
    if (world < 0 || world >= std::ssize(worlds)) throw std::out_of_range(fmt::format("There is no world {}", world));
    return worlds[static_cast<std::size_t>(world)].first;
}

}  // namespace

int Count() {
    return static_cast<int>(Shipped().tags.size());
}

int Last() {
    return Count() - 1;
}

int FirstOfWorld(int world) {
    return WorldStart(world);
}

int FirstOfWorld(std::string_view world) {
    for (const auto& [first, path] : Shipped().worlds) {
        if (path == world) return first;
    }
    throw std::out_of_range(fmt::format("The world list has no {}", world));
}

int LastOfWorld(int world) {
    WorldStart(world);  // throws for a world that isn't there
    // With worlds starting at 0 and 10, world 0 ends at 9 and world 1 at the last level.
    return world + 1 < std::ssize(Shipped().worlds) ? WorldStart(world + 1) - 1 : Last();
}

int Tagged(std::string_view tag, int nth) {
    for (int index = 0; index < Count(); ++index) {
        // `nth` counts down only on a matching tag: with 1, the first match is passed over and the
        // second returned.
        if (Shipped().tags[static_cast<std::size_t>(index)] == tag && nth-- == 0) return index;
    }
    throw std::out_of_range(fmt::format("Too few levels are tagged {}", tag));
}

int OrdinaryAfter(int index) {
    for (int later = index + 1; later < Count(); ++later) {
        if (Shipped().tags[static_cast<std::size_t>(later)].empty()) return later;
    }
    throw std::out_of_range(fmt::format("No ordinary level comes after {}", index));
}

int Parameter(std::string_view name) {
    return static_cast<int>(Asset("settings/GameParameterList").At(name).At("DefaultValue").AsInteger());
}

}  // namespace test::levels
