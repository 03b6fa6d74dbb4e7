/*
 * Leads a fresh game through its worlds and views and reports what was seen. The bot first wins a
 * level; then VisitWorld photographs each world as found, built out and in a fight, and the stops
 * go after particular screens. Views still unseen are opened by name, and Count sums up last. One
 * Album serves throughout, since the game is restarted many times on the way.
 */
#include "playtest/tour/Tour.h"

#include <map>

#include "engine/scene/Scene.h"
#include "framework/parameters/ParameterValue.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/world/pickups/TreasureChestObject.h"
#include "game/world/sections/ManualSectionUnlocker.h"
#include "game/world/sections/Section.h"
#include "game/world/upgrades/UpgradeTrigger.h"
#include "game/world/worlds/WorldList.h"
#include "game/world/worlds/WorldManager.h"
#include "playtest/bot/Bot.h"
#include "playtest/tour/Guide.h"
#include "playtest/tour/Stops.h"

namespace playtest {

namespace {

using namespace engine;
using namespace game;
using namespace game::Shortcuts;

/// Of places: a class, and what it opens. The tour steps on one of each kind.
using Kinds = std::set<std::string>;

constexpr int kLevelsIntoWorld = 5;

template <class Place>
void StepOnNewKinds(Guide& guide, Kinds& seen) {
    for (const Ref<Place>& place : Scenes::FindAll<Place>()) {
        if (!place) continue;  // the game was restarted
        // Made up of the class name and, where the class offers them, its screen and what it
        // sells, so two circles of one class that open different screens are two kinds.
        std::string kind = place->Type().name;
        if constexpr (requires { place->ScreenName(); }) kind += place->ScreenName();
        if constexpr (requires { place->SoldKind(); }) kind += EnumName(place->SoldKind());
        if (seen.contains(kind)) continue;
        guide.Attempt([&] {
            guide.StepOn(place->Position());
            // Marked only once StepOn has come through, so that an interrupted kind is tried again
            // in a later world.
            seen.insert(kind);
        });
    }
}

bool IsPostOrTrap(const Section& section) {
    // Inactive markers count as well, or a section whose marker isn't active yet would be built
    // too early.
    return std::ranges::any_of(Scenes::FindAll<ManualSectionUnlocker>(Search::IncludeInactive),
                               [&](const auto& marker) { return marker->SoldSection().Get() == &section; });
}

// With `postsAndTraps` false it leaves standing the sections that are sold by a
// ManualSectionUnlocker, so that the tour can still step on those.
void Build(Guide& guide, bool postsAndTraps) {
    // A section comes alive, and is listed, only once the one that it lies in has been built.
    for (bool builtOne = true; std::exchange(builtOne, false); guide.hands.Wait(1)) {
        // Goes over a copy, because unlocking a section may add others to the list. Newcomers are
        // met in the next pass, and a pass that builds nothing is the last.
        for (const auto& [id, section] : std::map(*Section::AllSections)) {
            if (!section || section->Unlocked() || (!postsAndTraps && IsPostOrTrap(*section))) continue;
            section->UnlockSection();
            builtOne = true;
        }
    }
    guide.ClearLobby();
}

/// As the player finds it, built out, and in a fight. Answers its name.
std::string VisitWorld(Guide& guide, int firstLevel, Kinds& seen) {
    constexpr double kCrowdSeconds = 9;
    // A world that starts at level 10 is visited at 15, or at the next level after it that isn't a
    // bonus one.
    int level = firstLevel + kLevelsIntoWorld;
    while (LevelManager().GetLevelForIndex(level)->LevelTag() == "bonus") ++level;
    guide.JumpTo(level);
    const std::string name = "world-" + Get<WorldManager>()->CurrentWorldDefinition()->Name();
    guide.album.Take(name);
    Build(guide, false);
    StepOnNewKinds<ManualSectionUnlocker>(guide, seen);
    // Only now are the posts and traps built, after their circles have been stepped on.
    Build(guide, true);
    StepOnNewKinds<UpgradeTrigger>(guide, seen);
    StepOnNewKinds<TreasureChestObject>(guide, seen);

    guide.JumpTo(level);
    guide.album.Take(name + "-built");
    guide.StartLevel();
    guide.hands.Wait(kCrowdSeconds);
    guide.album.Take(name + "-fight");
    return name;
}

/// What comes only after days, in other editions or by chance. Answers the views' names.
std::vector<std::string> OpenTheRest(Guide& guide) {
    std::vector<std::string> opened;
    for (const std::string& view : guide.album.Views()) {
        if (guide.album.HasShown(view)) continue;
        // Noted before the view is opened, so one that fails to show is listed here and, by Count,
        // under `not_shown` too.
        opened.push_back(view);
        Get<VeskLib::UIViewManager>()->ShowView(view);
        guide.album.Look();
        // Hidden again so that it doesn't cover the next one.
        Get<VeskLib::UIViewManager>()->HideView(view, true);
    }
    return opened;
}

void Count(Album& album, TourRecord& record) {
    // Takes in the run that is still going, which no restart has noted yet.
    album.NoteMissingTexts();
    for (const std::string& view : album.Views()) {
        if (!album.HasShown(view)) record.not_shown.push_back(view);
    }
    record.views = static_cast<int>(album.Views().size());
    record.views_shown = record.views - static_cast<int>(record.not_shown.size());
    record.missing_keys.assign(album.MissingKeys().begin(), album.MissingKeys().end());
    record.missing_texts = static_cast<int>(record.missing_keys.size()) + album.MissingGlyphs();
}

}  // namespace

TourRecord Tour(Session& session, bool takesPictures) {
    Album album(session, takesPictures);
    Guide guide(session, album);
    guide.Play("the first victory", [] { return LevelManager().CurrentLevelIndex() > 0 && !Bot::IsInLevel(); });

    std::vector<int> starts;
    // Copied out first, so that no loop runs over the game's own list across the restarts in
    // VisitWorld.
    for (const auto& [start, world] : Get<WorldList>()->WorldDefinitions) starts.push_back(start);
    Kinds seen;
    std::set<std::string> worlds;
    for (const int start : starts) worlds.insert(VisitWorld(guide, start, seen));
    // Set before the visit, whose restart lets it take effect. The second world is then seen in
    // its other form, and counts again only if its name differs.
    Override("UseBase2Alternative", !GameParameters().UseBase2Alternative);
    worlds.insert(VisitWorld(guide, starts.at(1), seen));

    // Needs at least three worlds, as `at` throws otherwise.
    const int midGame = starts.at(2) + kLevelsIntoWorld;
    for (const Stop stop : Stops()) {
        // Stands outside Attempt, so a lobby that can't be reached here ends the tour, while
        // trouble within a stop doesn't.
        guide.JumpTo(midGame);
        guide.Attempt([&] { stop(guide); });
    }
    guide.JumpTo(midGame);

    TourRecord record;
    record.worlds_shown = static_cast<int>(worlds.size());
    record.opened_directly = OpenTheRest(guide);
    Count(album, record);
    return record;
}

}  // namespace playtest
