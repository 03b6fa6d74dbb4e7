/*
 * Follows text from markup through line breaking to the fitted size of a label, and checks how
 * missing glyphs and fonts are reported. The first two tests call ParseMarkup and Typeset
 * directly, without a canvas; the others go through a Text component on screen.
 */
#include "engine/canvas/Text.h"

#include "CanvasFixture.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Typesetting.h"

namespace engine {
namespace {

using CanvasText = CanvasFixture;

TEST(Markup, ObeysNestedTagsAndKeepsWhatOnlyLooksLikeOne) {
    const auto text =
        ParseMarkup("<color=#f00>a<size=50%><b>僵</b></size></color><sprite=2>1<2><color=no>\xE5", 40, true);
    std::u32string codes;
    for (const StyledCharacter& character : text) codes += character.code;
    // A sprite takes one placeholder character, unknown or malformed tags stay as text, and the
    // cut-off UTF-8 byte becomes U+FFFD.
    EXPECT_EQ(codes, U"a僵\uFFFC1<2><color=no>\uFFFD");
    EXPECT_EQ(text[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text[1].size, 0.5f);
    EXPECT_EQ(text[2].sprite, "2");
    EXPECT_FALSE(text[3].color);
    EXPECT_EQ(ParseMarkup("<br>", 40, false).size(), 4u);
}

TEST(Typesetting, BreaksLinesWhereAReaderExpects) {
    // At size 1 a width of 4.2 holds four full-width characters. A comma may not begin a line nor
    // a bracket end one, so both cases break after three. An end counts the space at a break but
    // not a newline.
    const std::pair<std::string, std::vector<std::size_t>> lineEnds[] = {
        {"一二三四五六", {4, 6}}, {"一二三四，五", {3, 6}}, {"一二三（四）", {3, 6}},
        {"one two six", {8, 11}}, {"a\n\nb", {1, 2, 4}},    {"WWWWWW", {4, 6}},
    };
    for (const auto& [text, expected] : lineEnds) {
        std::vector<std::size_t> ends;
        for (const auto& line : Typeset(Font::Default(), ParseMarkup(text, 1, true), 4.2f, 1).lines)
            ends.push_back(line.end);
        EXPECT_EQ(ends, expected) << text;
    }
}

TEST_F(CanvasText, ShrinksToFitButNotBelowItsMinimum) {
    Show("- {name: Label, RectTransform: {size: [200, 100]}, Text: {text: 一二, size: 100, minSize: 30}}");
    Text& label = The<Text>("Label");
    EXPECT_EQ(label.FittedSize(), 100);
    label.SetText("一二三四五");
    // Five characters in a width of 200 allow 40 at most; eight would need 25, which the minimum
    // of 30 stops.
    EXPECT_NEAR(label.FittedSize(), 39, 1);
    label.SetText("一二三四五六七八");
    EXPECT_EQ(label.FittedSize(), 30);
    label.wrap = true;
    // Two rows of four would allow 50 by width, so here the height of 100 is the limit.
    EXPECT_NEAR(label.FittedSize(), 43.5f, 1);
}

TEST_F(CanvasText, ReportsMissingGlyphsAndFonts) {
    Show("- {name: Label, Text: {text: \"好\\U0001F9DF\\n\\U0001F9DF\"}}");
    EXPECT_EQ(The<Text>("Label").CharacterCount(), 4);
    // The character occurs twice but is counted and warned about once.
    EXPECT_EQ(Text::MissingGlyphCount(), 1);
    EXPECT_THAT(run.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("U+1F9DF")));
    EXPECT_THAT([] { Font("No Such Family"); }, testing::ThrowsMessage<std::runtime_error>(
                                                    testing::HasSubstr("\"No Such Family\" (bold) is not installed")));
}

}  // namespace
}  // namespace engine
