/*
 * Feeds JSON and CSV text through the parsers, comparing exact round trips and records, and checks
 * that malformed JSON ends in ContentError.
 */
#include "engine/storage/Csv.h"
#include "engine/storage/Json.h"
#include "support/TestRun.h"

namespace engine {
namespace {

TEST(Json, KeepsKindsOrderAndEveryDigit) {
    // The keys are out of alphabetical order on purpose, and the big number is 2^53 + 1, which a
    // double cannot hold.
    const std::string text = R"({"z":[1,-2.5,true,null,"7"],"a":{"僵尸":"\"\n"},"big":9007199254740993,"none":[]})";
    EXPECT_EQ(WriteJson(ParseJson(text)), text);

    const std::vector<float> awkward{0.1f, 1e-30f, 3.4e38f, 16777216.f, std::numeric_limits<float>::infinity()};
    EXPECT_EQ(FromJson<std::vector<float>>(ToJson(awkward)), awkward);
    // NaN differs from itself, so it cannot join the list compared above.
    EXPECT_TRUE(std::isnan(FromJson<float>(ToJson(std::nanf("")))));
    EXPECT_NO_THROW(ParseJson(ToJson(std::string("half a character \xE5"))));
}

TEST(Json, RefusesBrokenAndHostileText) {
    // 1e999 is beyond a double, and the 100,000 open brackets would exhaust the stack of a parser
    // that recursed without limit.
    for (const std::string& text : std::vector<std::string>{"", "{", "{} x", "1e999", std::string(100'000, '[')}) {
        EXPECT_THROW(ParseJson(text), ContentError);
    }
}

TEST(Csv, FollowsTheQuotingRulesAndKeepsRowNumbers) {
    using Records = std::vector<CsvRecord>;
    // A byte order mark is dropped and a final line break adds no record. A blank line does give
    // one, with a single empty field, so "d" stays the fifth record as it is the fifth line.
    const std::pair<const char*, Records> kCases[] = {
        {"", {}},
        {"\xEF\xBB\xBFkey,中文\n", {{"key", "中文"}}},
        {"a,b\r\n\r\nc\n\nd,", {{"a", "b"}, {""}, {"c"}, {""}, {"d", ""}}},
        {"\"x, \"\"y\"\"\nz\", padded ", {{"x, \"y\"\nz", " padded "}}},
        {"6\" nail,,", {{"6\" nail", "", ""}}},
    };
    for (const auto& [text, records] : kCases) EXPECT_EQ(ParseCsv(text), records) << text;
    EXPECT_EQ(ParseCsv("a,b;c", ';'), (Records{{"a,b", "c"}}));
}

}  // namespace
}  // namespace engine
