/*
 * Turns tagged UTF-8 into a flat list of characters that each carry their own size and colour. The
 * parser eats the text from the front, a whole tag or one character at a time. Opening tags push
 * on the size or colour stack, closing tags pop it, and Emit stamps the tops of both stacks on
 * what it appends. No tree is built, so tags may overlap or stay open.
 */
#include "engine/canvas/text/Markup.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t kMalformed = 0xFFFD;
constexpr char32_t kSpriteCode = 0xFFFC;

class MarkupParser {
public:
    explicit MarkupParser(float fontSize) : m_fontSize(fontSize) {}

    std::vector<StyledCharacter> Parse(std::string_view text, bool rich) {
        while (!text.empty()) {
            // Without `rich`, or with no '>' ahead, `end` is npos and '<' is read as plain text.
            // An unknown tag loses only its '<', so a real tag further on is still found.
            const std::size_t end = rich && text.front() == '<' ? text.find('>') : text.npos;
            if (end != text.npos && Obey(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else if (const char32_t code = TakeCharacter(text); code != '\r') {
                Emit(code == '\t' ? U' ' : code);
            }
        }
        return std::move(m_characters);
    }

private:
    /// False when it is no tag that we know.
    bool Obey(std::string_view tag) {
        if (tag == "b" || tag == "/b") return true;
        if (tag == "/color") return Close(m_colors);
        if (tag == "/size") return Close(m_sizes);
        if (tag == "br") return Emit('\n');

        const std::size_t equals = tag.find('=');
        if (equals == tag.npos) return false;
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (name == "color") return OpenColor(value);
        if (name == "size") return OpenSize(value);
        return name == "sprite" && !value.empty() && Emit(kSpriteCode, value);
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        if (color) m_colors.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        float size = 0;
        std::from_chars(value.data(), value.data() + value.size(), size);
        // A value that doesn't start with a number leaves `size` at 0 and is refused here.
        if (!std::isfinite(size) || size <= 0) return false;
        // At a font size of 24, "36" gives 1.5, and so does "150%" at any font size: parsing stops
        // at the '%'.
        m_sizes.push_back(size / (value.ends_with('%') ? 100 : m_fontSize));
        return true;
    }

    template <class Stack>
    static bool Close(Stack& stack) {
        // The bottom entry is the default style. It stays, so that a surplus closing tag does no
        // harm and Emit can call back().
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    bool Emit(char32_t code, std::string_view sprite = {}) {
        m_characters.push_back({code, m_sizes.back(), m_colors.back(), std::string(sprite)});
        return true;
    }

    float m_fontSize;
    std::vector<float> m_sizes{1};
    std::vector<std::optional<Color>> m_colors{std::nullopt};
    std::vector<StyledCharacter> m_characters;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, float fontSize, bool rich) {
    return MarkupParser(fontSize).Parse(text, rich);
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kMalformed;

    // Keeps the payload bits of the lead byte: 0xE4 has three leading ones, so the mask is 0x0F
    // and leaves 4.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not removed, so it starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kMalformed;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace engine
