/*
 * Follows translations from CSV text, through a TranslationTable and the static I18n functions, to
 * a label on screen. The first test feeds a table by hand, the next two change language through a
 * stored preference and look at the results, and the last reads the translation files themselves.
 * Preferences, loaded languages and provided content belong to the running app, so each test makes
 * its own run before it touches them.
 */
#include "engine/assets/Content.h"
#include "engine/canvas/Text.h"
#include "engine/storage/Csv.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/localisation/Markup.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/localisation/TranslationTable.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

using testing::ElementsAre;

// The preference has to be written first, because UpdateLanguage is what makes the new choice take
// effect.
void SwitchTo(const std::string& language) {
    engine::Preferences::SetString(I18n::kOverrideLanguageKey, language);
    I18n::UpdateLanguage();
}

TEST(TranslationTable, FallsBackToTheFirstLanguageAndSkipsFaultyRows) {
    test::TestRun run;
    // Row numbers in the errors count the comment and the blank line, so YES is row 7. A row may
    // lack its last column, as "short" does, but four columns or one are refused.
    const char* csv =
        "# notes\nKeys,english,French\nyes,Yes,Oui\n\nempty,Empty,\nshort,Short\nYES,Again,Encore\n"
        "long,a,b,c\nalone\n";
    TranslationTable table;
    table.Add(csv, ',', "french");
    table.Add("Keys;english\nother;Other", ';', "french");
    EXPECT_THAT(run.TakeErrors(),
                ElementsAre("Duplicate translation key: YES at row 7", "Row #8 has 4 columns instead of 3!",
                            "Row #9 has 1 columns instead of 3!"));
    // Looking up "Yes" finds the row "yes", so case does not matter. An empty or absent French
    // text gives the English one.
    for (const auto& [key, text] :
         {std::pair{"Yes", "Oui"}, {"empty", "Empty"}, {"short", "Short"}, {"other", "Other"}}) {
        EXPECT_THAT(table.Find(key), testing::Pointee(std::string(text)));
    }
    EXPECT_FALSE(table.Find("long") || table.Find("alone"));
}

TEST(I18n, FormatsOnlyWithArgumentsAndShowsFailuresAsTheKey) {
    test::AppRun run;
    engine::Content::Provide("translations/pair.csv", "Keys,english,chinese simplified\npair,{1} and {0},{0}和{1}");
    I18n::UpdateLanguage();
    // Argument 0 is 1 and argument 1 is "x"; the Chinese text puts them in that order, the English
    // one swaps them.
    EXPECT_EQ(I18n::GetString("pair", 1, "x"), "1和x");
    SwitchTo("klingon");
    EXPECT_EQ(I18n::LoadedLanguage(), "klingon");
    EXPECT_EQ(I18n::GetString("pair"), "{1} and {0}");
    // One argument cannot fill two placeholders, so the key comes back in braces and one error is
    // logged. Without arguments the text is left unformatted.
    EXPECT_EQ(I18n::GetString("pair", 1), "{pair}");
    EXPECT_EQ(run.TakeErrors().size(), 1u);
    EXPECT_EQ(I18n::GetString("absent"), "{absent}");
    EXPECT_THAT(I18n::MissingKeys(), ElementsAre("absent"));

    // Quotes inside args protect a comma: the arguments are "a" and "b,c". The unclosed tag at the
    // end stays as it was written.
    EXPECT_EQ(I18n::ParseComplexText(R"(<b><i18n="ui_yes">, <i18n="pair" args="a,"b,c""> <i18n="cut)"),
              R"(<b>Yes, b,c and a <i18n="cut)");
}

TEST(TranslateText, KeepsAwkwardArgumentsAcrossALanguageChange) {
    test::AppRun run;
    engine::Object& label = run.Spawn("{Text: {}, TranslateText: ui_no}");
    const engine::Text& text = *label.GetComponent<engine::Text>();
    EXPECT_EQ(text.GetText(), "否");
    // This single argument holds a comma, quotes and a bracket, which markup uses too. It must
    // come through whole when the text is translated again.
    label.GetComponent<TranslateText>()->SetTextFast("ui_level", R"(1,"2">)");
    SwitchTo("english");
    EXPECT_EQ(text.GetText(), R"(Level 1,"2">)");
}

TEST(Translations, EveryShippedTextExistsInBothLanguages) {
    test::AppRun run;
    I18n::UpdateLanguage();
    for (const std::string& path : engine::Content::List("translations", ".csv")) {
        const auto rows = engine::ParseCsv(*engine::Content::ReadFile(path + ".csv"));
        EXPECT_THAT(rows.at(0), ElementsAre("Keys", "english", "chinese simplified")) << path;
        for (const engine::CsvRecord& row : rows) {
            if (row[0].empty() || row[0].starts_with('#')) continue;
            EXPECT_TRUE(row.size() == 3 && !row[1].empty() && !row[2].empty()) << path << ": " << row[0];
        }
    }
}

}  // namespace
}  // namespace VeskLib
