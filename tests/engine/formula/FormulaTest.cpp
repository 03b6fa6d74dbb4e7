/*
 * Evaluates formulas given as text, with variables in square brackets supplied on each call, and
 * checks their results, rounding and error messages. Every test keeps a TestRun alive while it
 * works.
 */
#include "engine/formula/Formula.h"

#include "support/TestRun.h"

namespace engine {
namespace {

TEST(Formula, Evaluates) {
    const test::TestRun run;
    // With level 3, a single = compares like ==, so ([level]=4) gives 0 and the sum is 3. Numbers
    // may carry an f, and division keeps its fraction.
    const std::pair<const char*, float> cases[] = {
        {"[level]*5+1", 16},
        {"[level]*0.2f+0", 0.6f},
        {"[level] * (-1) + 10", 7},
        {"[level]/2", 1.5f},
        {"if([level]<10,[zombie_level],2)", 0.5f},
        {"if([level]>=4, 1, 2)", 2},
        {"if([level]==3, 1, 2)", 1},
        {"([level]=4) + [level]", 3},
        {"min([level]^2, 20)", 9},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_FLOAT_EQ(Formula(text).Evaluate({{"level", 3}, {"zombie_level", 0.5f}}), expected) << text;
    }
    // Halves round to even: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Formula("[level]*0.5").EvaluateInt({{"level", 5}}), 2);
    EXPECT_EQ(Formula("[level]*0.5").EvaluateInt({{"level", 7}}), 4);
}

TEST(Formula, ErrorsNameTheFormula) {
    const test::TestRun run;
    for (const char* text : {"", "[level]*", "(1", "nothing(2)", "1,5", "1/([level]-3)", "[other]"}) {
        // Built outside the checked call, so a broken text must not throw until it is evaluated.
        const Formula formula(text);
        EXPECT_THAT(
            [&] {
                formula.Evaluate({{"level", 3}});
            },
            testing::ThrowsMessage<FormulaError>(testing::HasSubstr('"' + std::string(text) + '"')));
    }
}

TEST(Formula, DoesNotRememberVariables) {
    const test::TestRun run;
    // Both formulas have the same text, so nothing kept between them may include the value 3.
    EXPECT_EQ(Formula("[level]").Evaluate({{"level", 3}}), 3);
    EXPECT_THROW(Formula("[level]").Evaluate(), FormulaError);
}

}  // namespace
}  // namespace engine
