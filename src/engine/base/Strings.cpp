/*
 * Trims, splits and changes the case of text. `Trim` and `Split` answer views into the caller's
 * characters, which must outlive them; the case functions answer new strings.
 */
#include "engine/base/Strings.h"

namespace engine {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& character : result) {
        const int letter = character - fromA;
        // Only the 26 ASCII letters move: for `ToLower`, B is letter 1 and becomes b, while [ is
        // 26 and stays.
        if (letter >= 0 && letter <= 'z' - 'a') character = static_cast<char>(toA + letter);
    }
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest is a piece even when empty, so empty text gives one piece and "a," gives two.
    pieces.push_back(text);
    return pieces;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace engine
