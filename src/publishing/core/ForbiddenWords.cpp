/*
 * Builds a set of words from the text file and looks for each of them inside the text under test.
 * List and text go through the same normalising, so they meet in one form.
 */
#include "publishing/core/ForbiddenWords.h"

#include <set>

#include <ranges>

#include "engine/assets/Content.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Strings.h"

namespace Relay::ForbiddenWords {

using namespace engine;

namespace {

constexpr std::string_view kSeparator = "、";
constexpr std::string_view kWhiteSpace[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00a0", "\u3000"};

std::string Normalised(std::string_view text) {
    std::string plain = ToLower(text);
    for (const std::string_view space : kWhiteSpace) {
        // The search resumes at the same place after an erase, so the second of two adjacent
        // spaces is found too.
        for (std::size_t at = 0; (at = plain.find(space, at)) != std::string::npos;) plain.erase(at, space.size());
    }
    return plain;
}

struct WordList {
    WordList() {
        const std::string text = Content::ReadFile("ForbiddenWords.txt").value_or("");
        for (const std::string_view line : Split(text, '\n')) {
            if (line.starts_with("--")) continue;
            for (const auto piece : std::views::split(line, kSeparator)) {
                words.insert(Normalised({piece.begin(), piece.end()}));
            }
        }
        // Blank lines and doubled separators leave an empty word, which is found in every text and
        // would forbid them all.
        words.erase("");
    }

    std::set<std::string> words;
};
RunLocal<WordList> list;

}  // namespace

bool IsForbidden(const std::string& text) {
    const std::string plain = Normalised(text);
    return std::ranges::any_of(list->words, [&](const std::string& word) { return plain.find(word) != plain.npos; });
}

}  // namespace Relay::ForbiddenWords
