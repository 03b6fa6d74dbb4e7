/*
 * Writes translation tags and expands them inside longer texts. `ParseComplexText` searches for
 * the opening of a tag, lets `ReadTag` split what follows, and continues with the text after it.
 * `MakeTag` quotes the arguments through `CsvCell` so that `ParseCsv` can separate them again. An
 * inserted translation is not searched, so tags within it stay as they are.
 */
#include "framework/ui/localisation/Markup.h"

#include <optional>

#include "engine/storage/Csv.h"

namespace VeskLib::I18n {
namespace {

constexpr std::string_view kTagStart = "<i18n=\"";
constexpr std::string_view kArgumentsStart = "args=\"";
constexpr std::string_view kArgumentsEnd = "\">";
constexpr std::size_t kNowhere = std::string_view::npos;

// The views point into the text being parsed and must not outlive it.
struct Tag {
    std::string_view key, arguments, textAfter;
};

/// Reads what follows the opening of a tag; none when it is malformed.
std::optional<Tag> ReadTag(std::string_view text) {
    // The text starts right behind the opening quote. From greet" args="Bob,3">! come the key
    // greet, the arguments Bob,3 and the remaining text !.
    const std::size_t keyEnd = text.find('"');
    if (keyEnd == 0 || keyEnd == kNowhere) return std::nullopt;
    const std::string_view key = text.substr(0, keyEnd);
    // The search gives `npos` when only blanks follow; the `min` keeps `remove_prefix` within the
    // view.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n", keyEnd + 1), text.size()));
    if (text.starts_with('>')) return Tag{key, {}, text.substr(1)};
    if (!text.starts_with(kArgumentsStart)) return std::nullopt;
    text.remove_prefix(kArgumentsStart.size());
    // The first quote followed by > ends the arguments, so no argument may contain that pair.
    const std::size_t end = text.find(kArgumentsEnd);
    if (end == kNowhere) return std::nullopt;
    return Tag{key, text.substr(0, end), text.substr(end + kArgumentsEnd.size())};
}

// Quotes only where CSV needs it: a,b becomes "a,b" and say "hi" becomes "say ""hi""", while plain
// words stay bare.
std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string cell = "\"";
    for (const char c : text) cell.append(c == '"' ? 2 : 1, c);
    return cell + '"';
}

}  // namespace

std::string MakeTag(const std::string& key, const Arguments& arguments) {
    if (arguments.empty()) return fmt::format("{}{}\">", kTagStart, key);
    std::string line = CsvCell(arguments[0]);
    for (std::size_t i = 1; i < arguments.size(); ++i) line += ',' + CsvCell(arguments[i]);
    return fmt::format("{}{}\" {}{}{}", kTagStart, key, kArgumentsStart, line, kArgumentsEnd);
}

std::string ParseComplexText(std::string_view text) {
    std::string result;
    for (std::size_t start = text.find(kTagStart); start != kNowhere; start = text.find(kTagStart)) {
        result += text.substr(0, start);
        text.remove_prefix(start + kTagStart.size());
        if (const std::optional<Tag> tag = ReadTag(text)) {
            const std::vector<engine::CsvRecord> lines = engine::ParseCsv(tag->arguments);
            // An empty list means no arguments, and `at(0)` is then not reached. Otherwise only
            // the first CSV line counts.
            result += GetString(std::string(tag->key), tag->arguments.empty() ? Arguments() : lines.at(0));
            text = tag->textAfter;
        } else {
            // A malformed tag stays as text. Its opening is already consumed, so the search moves
            // on and still finds later tags.
            result += kTagStart;
        }
    }
    return result.append(text);
}

}  // namespace VeskLib::I18n
