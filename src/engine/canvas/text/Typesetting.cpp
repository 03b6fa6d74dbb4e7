/*
 * Breaks styled characters into lines and measures the block they make. Typeset asks LineEnd for
 * one line after another, then walks that line again for its width, its largest character and its
 * baseline. Both passes take their widths from AdvanceOf, so breaking and measuring agree.
 */
#include "engine/canvas/text/Typesetting.h"

#include <algorithm>

#include "engine/canvas/text/Font.h"

namespace engine {
namespace {

constexpr float kWidthTolerance = 1e-3f;  // a rectangle sized to its text must not break it through rounding

bool IsWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ，。、；：？！）》」』】”’…％,.;:?!)%";
    constexpr std::u32string_view kNeverLast = U"（《「『【“‘(+";
    // A blank may not start a line, so the break falls after it: "ab cd" can only break before the
    // 'c'.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || IsWide(before) || IsWide(after);
}

/// Where the line that starts at `begin` ends: at a line feed, at the end of the text or before what doesn't fit.
size_t LineEnd(Font& font, std::span<const StyledCharacter> text, size_t begin, float maxWidth, bool& splitsWord) {
    float width = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < text.size(); ++i) {
        if (text[i].code == '\n') return i;
        if (i > begin && MayBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
        width += AdvanceOf(font, text[i]);
        // The first character stays even if it is too wide, or the line would be empty and Typeset
        // would never advance. Blanks may hang over the edge.
        if (i == begin || text[i].code == ' ' || width <= maxWidth + kWidthTolerance) continue;
        if (lastBreak > begin) return lastBreak;
        splitsWord = true;
        return i;
    }
    return text.size();
}

}  // namespace

float AdvanceOf(Font& font, const StyledCharacter& character) {
    return character.size * (character.sprite.empty() ? font.Advance(character.code) : TextBlock::kSpriteSize);
}

TextBlock Typeset(Font& font, std::span<const StyledCharacter> characters, float maxWidth, float lineSpacing) {
    TextBlock block;
    for (size_t begin = 0; begin < characters.size();) {
        TextBlock::Line line{begin, LineEnd(font, characters, begin, maxWidth, block.splitsWord)};
        // An empty line takes its height from the line feed that ends it.
        float pen = 0, largest = line.end > begin ? 0.0f : characters[begin].size;
        for (const StyledCharacter& character : characters.subspan(begin, line.end - begin)) {
            pen += AdvanceOf(font, character);
            if (character.code != ' ') line.width = pen;
            largest = std::max(largest, character.size);
        }
        // With `largest` 1 and a spacing of 1.2, the baseline lies 0.6 + 0.37 = 0.97 below the
        // line's top, which puts the middle of the characters at the middle of the line.
        line.baseline = block.size.y + largest * (lineSpacing / 2 + TextBlock::kMiddleHeight);
        block.size = {std::max(block.size.x, line.width), block.size.y + largest * lineSpacing};
        block.lines.push_back(line);
        // Steps over the line feed that ended the line. One at the very end of the text therefore
        // adds no further line.
        begin = line.end + (line.end < characters.size() && characters[line.end].code == '\n');
    }
    return block;
}

}  // namespace engine
