#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// One character of a text, or an inline sprite, with the style that the tags round it give.
struct StyledCharacter {
    char32_t code = 0;
    float size = 1;  // in the text's font size
    std::optional<Color> color;
    std::string sprite;
};

/// Splits UTF-8 text into characters. With `rich` it obeys the tags; what only looks like a tag stays as text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, float fontSize, bool rich);

/// Removes the first character from non-empty UTF-8 text and returns it; U+FFFD for a malformed one.
char32_t TakeCharacter(std::string_view& text);

}  // namespace engine
