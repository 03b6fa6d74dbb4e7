/*
 * Turns a key's written name into its enumerator: letters by arithmetic, the rest through a table
 * that runs parallel to the enum.
 */
#include "engine/platform/Key.h"

#include <algorithm>
#include <array>

#include "engine/base/Strings.h"

namespace engine {

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::array<std::string_view, 14> kNamesFromEscape{
        "escape", "enter", "space", "tab",  "backspace", "delete",    "left",
        "right",  "up",    "down",  "home", "end",       "leftshift", "leftcontrol"};
    // Stops the build when a key is added without a name. It compares counts, so the order has to
    // be kept in step by hand.
    static_assert(static_cast<int>(Key::Escape) + kNamesFromEscape.size() == static_cast<int>(Key::Count));

    const std::string lower = ToLower(name);
    if (lower == "back") return Key::Escape;
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
    const auto found = std::ranges::find(kNamesFromEscape, lower);
    if (found == kNamesFromEscape.end()) return std::nullopt;
    // For example, "space" is at index 2 and Escape is 26, which gives 28, Key::Space.
    return static_cast<Key>(static_cast<int>(Key::Escape) + (found - kNamesFromEscape.begin()));
}

}  // namespace engine
