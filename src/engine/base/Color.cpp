/*
 * Converts colours between text, hue-saturation-value and plain channels. Names are looked up in a
 * table of hex strings and then take the same path as written hex codes. Text that fits neither
 * form gives no colour, and nothing is thrown for it.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace engine {
namespace {

// Names must be in lower case here, because `Parse` lowers only the text it is given.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"clear", "#0000"},    {"cyan", "#0ff"},      {"darkblue", "#0000a0"},  {"fuchsia", "#f0f"},
    {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},      {"lightblue", "#add8e6"},
    {"lime", "#0f0"},      {"magenta", "#f0f"},   {"maroon", "#800000"},    {"navy", "#000080"},
    {"olive", "#808000"},  {"orange", "#ffa500"}, {"purple", "#800080"},    {"red", "#f00"},
    {"silver", "#c0c0c0"}, {"teal", "#008080"},   {"transparent", "#0000"}, {"white", "#fff"},
    {"yellow", "#ff0"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    // Alpha stays 1 when only three channels are written.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // The parser stops at the first character that isn't a hex digit, so "1g" falls short of
        // the end and is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // One digit spans the full range as well: "#f80" gives 15/15, 8/15 and 0.
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
    for (const auto& [name, hex] : kNamedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return Parse(hex);
    }
    return std::nullopt;
}

Color Color::FromHsv(Vec3 hsv, float alpha) {
    // One formula serves all three channels, each shifted along the hue circle. For hue 0, red
    // gets sector 5 and keeps the full value, while green at 3 and blue at 1 lose the share set by
    // saturation.
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys have no hue, and black would divide by zero below.
    if (chroma <= 0 || value <= 0) return {0, 0, value};
    // Magenta gives (0 - 1) / 1 = -1, which `Repeat` brings round to a hue of 5/6.
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    return {Repeat(sector / 6, 1), chroma / value, value};
}

std::string Color::ToHtml() const {
    // Clamping keeps each channel to two digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
