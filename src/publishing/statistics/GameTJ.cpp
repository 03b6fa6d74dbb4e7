/*
 * Logs level and custom events and passes them to the platform. Level_Enter stores the name that
 * Level_Fail and Level_Succ report, so it has to be called before them. The custom event with
 * separate keys and values builds a map and leaves the checks to the map overload.
 */
#include "publishing/statistics/GameTJ.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay::GameTJ {

using namespace engine;

namespace {

RunLocal<std::string> currLevelName;

}  // namespace

void Level_Enter(int level) {
    // Only this overload resets the flags; entering a level by name leaves them as they are.
    GameCtrl::Flags().tyr_wepon = false;
    GameCtrl::Flags().revice = false;
    Level_Enter(std::to_string(level));
}

void Level_Enter(const std::string& levelName) {
    *currLevelName = levelName;
    Log::Info("=======> Level_Enter {}", levelName);
    Publisher().StartLevel(levelName);
}

void Level_Fail() {
    Log::Info("=======> Level_Fail {}", *currLevelName);
    Publisher().FailLevel(*currLevelName, "");
}

void Level_Succ() {
    Log::Info("=======> Level_Succ {}", *currLevelName);
    Publisher().FinishLevel(*currLevelName, "");
}

void CustomEvent(const std::string& eventId, const std::string& label) {
    Log::Info("=======> CustomEvent {} - {}", eventId, label);
    IsBlank(label) ? Publisher().CustomEvent(eventId) : Publisher().CustomEvent(eventId, label);
}

void CustomEvent(const std::string& eventId, const EventMap& map) {
    if (map.empty()) return;
    std::vector<std::string> entries;
    for (const auto& [key, value] : map) entries.push_back(key + ":" + value);
    // One blank key holds back the whole event, not just its entry, though the log still shows it
    // with a mark.
    const bool valid = std::ranges::none_of(map, [](const auto& entry) { return IsBlank(entry.first); });
    Log::Info("=======> {}CustomEvent {} - {}", valid ? "" : "[Invliad] ", eventId, fmt::join(entries, ","));
    if (valid) Publisher().CustomEvent(eventId, map);
}

void CustomEvent(const std::string& eventId, const std::string& key, const std::string& value, const Pairs& pairs) {
    EventMap map;
    map[key] = value;
    // The bound i + 1 keeps the value's index in range: {"a", "1", "b"} adds a=1 and skips b. A
    // repeated key takes the later value, even over the first pair.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) map[pairs[i]] = pairs[i + 1];
    CustomEvent(eventId, map);
}

}  // namespace Relay::GameTJ
