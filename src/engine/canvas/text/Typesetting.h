#pragma once

#include <limits>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/text/Markup.h"

namespace engine {

class Font;

/// Characters broken into lines. All measures are in font sizes, so one block serves for any size of type.
struct TextBlock {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr float kSpriteSize = 1.15f;
    /// How far the middle of a Chinese character, or of a capital, lies above the baseline.
    static constexpr float kMiddleHeight = 0.37f;

    struct Line {
        size_t begin = 0, end = 0;  // characters
        float width = 0;            // without trailing blanks
        float baseline = 0;         // below the block's top
    };

    std::vector<Line> lines;
    glm::vec2 size{0};
    bool splitsWord = false;  // a word was wider than a whole line
};

float AdvanceOf(Font& font, const StyledCharacter& character);

/// Breaks at blanks and between Chinese characters, but keeps punctuation with the character it belongs to.
TextBlock Typeset(Font& font, std::span<const StyledCharacter> characters, float maxWidth, float lineSpacing);

}  // namespace engine
