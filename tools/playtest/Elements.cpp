/*
 * Resolves names to tappable things and makes up names that resolve back to them. Both directions
 * filter the same list, put in drawing order and cut down to what is reachable, so a numbered name
 * holds only while that list stays the same. The list is fetched anew for each call, and nothing
 * is cached. Widgets of engine::gui are looked up separately, ahead of canvas elements.
 */
#include "playtest/Elements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/canvas/Canvases.h"
#include "engine/gui/Gui.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Tappable;
using Tappables = std::vector<Tappable>;

Tappables InDrawingOrder() {
    Tappables all = engine::Canvases::Tappables();
    std::ranges::reverse(all);
    return all;
}

Tappables Reachable(Tappables all) {
    std::erase_if(all, [](const Tappable& element) { return !element.reachable; });
    return all;
}

// Matches from the end of the path and may skip ancestors. For "Shop/Buy" on a Buy inside Card3
// inside Shop, "/Buy" is cut off, Card3 fails to match "Shop", and the next ancestor matches.
bool IsCalled(const Object& object, std::string_view name) {
    if (name == object.Name()) return true;
    if (!name.ends_with("/" + object.Name())) return false;
    name.remove_suffix(object.Name().size() + 1);
    for (auto ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (IsCalled(*ancestor, name)) return true;
    }
    return false;
}

Tappables Called(Tappables all, std::string_view name) {
    std::erase_if(all, [name](const Tappable& element) { return !IsCalled(*element.object, name); });
    return all;
}

std::optional<Tappable> FindReachable(const std::string& name) {
    const Tappables reachable = Reachable(InDrawingOrder());
    // The full name is tried first, so an object with a '#' in its own name can still be found.
    if (const Tappables matches = Called(reachable, name); !matches.empty()) return matches.front();
    const std::size_t mark = name.rfind('#');
    if (mark == std::string::npos) return std::nullopt;
    const Tappables matches = Called(reachable, name.substr(0, mark));
    // Text without digits gives 0, which the range check rejects. "Buy#2" gives 2 and picks
    // matches[1].
    const std::size_t number = std::strtoul(name.c_str() + mark + 1, nullptr, 10);
    return number >= 1 && number <= matches.size() ? std::optional(matches[number - 1]) : std::nullopt;
}

// Tries the bare name, then the name behind one ancestor, nearest first, and falls back on a
// number. The object must be in the list passed in, or the number would point past the end.
std::string UniqueName(const Object& object, const Tappables& reachable) {
    const Tappables namesakes = Called(reachable, object.Name());
    if (namesakes.size() == 1) return object.Name();
    for (auto ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        std::string name = ancestor->Name() + "/" + object.Name();
        if (Called(namesakes, name).size() == 1) return name;
    }
    const auto own =
        std::ranges::find_if(namesakes, [&](const Tappable& each) { return each.object.Get() == &object; });
    return fmt::format("{}#{}", object.Name(), own - namesakes.begin() + 1);
}

}  // namespace

std::vector<std::string> TappableElements() {
    const Tappables reachable = Reachable(InDrawingOrder());
    std::vector<std::string> names;
    for (const Tappable& element : reachable) {
        // Names are made unique among all reachable elements, including those that don't answer,
        // because lookups search those too.
        if (element.interactable) names.push_back(UniqueName(*element.object, reachable));
    }
    return names;
}

bool CanTap(const std::string& name) {
    if (const auto* widget = engine::gui::FindWidget(name)) return widget->enabled;
    const auto element = FindReachable(name);
    return element && element->interactable;
}

engine::Ref<Object> ObjectOfElement(const std::string& name) {
    const auto element = FindReachable(name);
    return element ? element->object : nullptr;
}

engine::Vec2 PointOfElement(const std::string& name) {
    if (const auto* widget = engine::gui::FindWidget(name)) return widget->center;
    // A reachable element gives its point even if it is not interactable; CanTap tells the
    // difference.
    if (const auto element = FindReachable(name)) return element->point;
    // From here on the call always throws. The search now includes unreachable elements, to tell a
    // missing name from a blocked one.
    const Tappables hidden = Called(InDrawingOrder(), name);
    if (hidden.empty()) {
        throw Failure(
            fmt::format("nothing called \"{}\" is showing; tappable: {}", name, fmt::join(TappableElements(), ", ")));
    }
    const auto cover = engine::Canvases::HitTest(hidden.front().point);
    throw Failure(cover ? fmt::format("\"{}\" is covered by {}", name, cover->Path())
                        : fmt::format("\"{}\" is out of reach: off the screen, masked or not taking touches", name));
}

}  // namespace playtest
