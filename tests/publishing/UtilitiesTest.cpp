/*
 * Checks the small helpers for numbers, word filtering, device tiers, logging and conversion,
 * mostly through tables of input and expected output. Edge cases make up much of the tables,
 * because these helpers answer bad input with a fixed result and not with an exception.
 */
#include "engine/assets/Content.h"
#include "publishing/core/ForbiddenWords.h"
#include "publishing/core/LargeNum.h"
#include "publishing/core/MyLog.h"
#include "publishing/core/Serialization.h"
#include "publishing/core/Singleton.h"
#include "publishing/core/Util.h"
#include "publishing/device/DevicePerformanceDetecter.h"
#include "publishing/device/DevicePerformanceUtil.h"
#include "publishing/edition/DealEventAction.h"
#include "publishing/edition/GameData.h"
#include "support/AppRun.h"

namespace Relay {
namespace {

using namespace testing;

// A fraction without a suffix is cut off, so "12.7" reads as 12. "aa" stands for fifteen zeros.
// Wrong grouping, unknown suffixes, signs, huge exponents and 43 digits all read as zero.
TEST(LargeNumbers, ReadEveryFormAndGiveZeroForTheRest) {
    const std::pair<std::string, const char*> cases[] = {
        {"1,234,567", "1234567"},
        {"1.5k", "1500"},
        {"2.25m", "2250000"},
        {"1aa", "1000000000000000"},
        {"1.2e+5", "120000"},
        {"12.7", "12"},
        {"12zz", "0"},
        {"1,2345", "0"},
        {"-5", "0"},
        {"", "0"},
        {"1E+2000000000", "0"},
        {std::string(43, '1'), "0"},
    };
    for (const auto& [text, digits] : cases) EXPECT_EQ(LargeNum(text).ToString(), digits) << text;

    EXPECT_EQ(LargeNum(1004067).ToStringN(), "1,004,067");
    // Two decimals are kept at most and trailing zeros go, so 1004000, which is 1.004 million,
    // shortens to "1m".
    for (const auto& [value, text] : {std::pair(1234567u, "1.23m"), {1004000, "1m"}, {1500, "1.5k"}, {0, "0"}}) {
        EXPECT_EQ(LargeNum(value).ToShortString(), text);
    }
}

TEST(LargeNumbers, CarryBorrowAndMultiplyBeyond64Bits) {
    EXPECT_EQ(LargeNum(999999).Add(1), LargeNum(1000000));
    EXPECT_EQ(LargeNum(1000000).Decrease(1), LargeNum(999999));
    // Going below zero wraps round to the largest value, which is 42 nines.
    EXPECT_EQ(LargeNum().Decrease(1).ToString(), std::string(42, '9'));
    EXPECT_EQ(LargeNum(999).Multiply(UINT64_MAX).ToString(), "18428297329635842063385");
    EXPECT_EQ(LargeNum(999).Multiply(1e15).ToString(), "999000000000000000");
    // Products are cut, not rounded: 1501 times 1.5 is 2251.5 and gives 2251. Negative, infinite
    // and NaN factors leave the number as it was.
    for (const auto& [factor, product] :
         {std::pair(1.5, 2251u), {0.0001, 0}, {-1, 1501}, {NAN, 1501}, {INFINITY, 1501}}) {
        EXPECT_EQ(LargeNum(1501).Multiply(factor).ToString(), std::to_string(product)) << factor;
    }
    EXPECT_GT(LargeNum(1000), LargeNum(999));
}

TEST(WordFilter, IgnoresCommentsBlanksAndCase) {
    // The closing separator leaves an empty entry. It must be dropped, since an empty word is
    // contained in any name and would forbid "Ada".
    test::AppRun run([] { engine::Content::Provide("ForbiddenWords.txt", "--xyz\r\n\r\nab c、de、\r\n"); });
    for (const char* text : {"XABCX", " d　e "}) EXPECT_EQ(ForbiddenWords::CheckedName(text, "*"), "*");
    for (const char* text : {"", "--xyz", "Ada"}) EXPECT_FALSE(ForbiddenWords::IsForbidden(text));
}

TEST(DeviceTiers, FollowTheHardwareAndTheProbeRunsOnce) {
    test::AppRun run;
    using enum DevicePerformanceLevel;
    // Against {8, 8000, 6000}, which is High, a fourth value or a first value of 4 is enough for
    // Low. The last row shows that a large second value does not make up for a small third one.
    const std::pair<engine::DeviceInfo, DevicePerformanceLevel> cases[] = {
        {{8, 8000, 6000, 0x8086}, Low}, {{4, 8000, 6000}, Low}, {{8, 8000, 6000}, High},
        {{8, 4000, 6000}, Mid},         {{8, 4000, 3000}, Mid}, {{8, 16000, 1500}, Low}};
    for (const auto& [info, level] : cases) {
        engine::Device::Current().info = info;
        EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(), level);
    }

    int answers = 0;
    DevicePerformanceDetecter::StartDetect([&] { ++answers; });
    // The first probe answers in the twelfth frame. After the restart the stored result is used,
    // so the second answer comes without a frame passing.
    run.Frames(11);
    EXPECT_EQ(answers, 0);
    run.Frames();
    run.Restart();
    DevicePerformanceDetecter::StartDetect([&] { ++answers; });
    EXPECT_EQ(answers, 2);
}

// Gives the log calls a class and a method to name, as the prefix "Greeter.Run:" is part of what
// is checked.
struct Greeter : Singleton<Greeter> {
    void Run() {
        // The classic locale has no digit grouping, so this prints 1000 and not 1,000.
        MyLog::LogWarning(std::locale::classic(), "{:L}", 1000);
        MyLog::LogWarning(static_cast<engine::Tracked*>(nullptr), "{}");
        MyLog::Log("{} times", 3);
    }
};

TEST(Helpers, AThrowingSubscriberIsNamedAndTheOthersRun) {
    test::TestRun run;
    bool ran = false;
    // The first subscriber throws, which must neither stop the second nor go unnamed in the log.
    dealEventAction({{"Door", "Slam", [] { throw std::runtime_error("stuck"); }}, {"Lamp", "Dim", [&] { ran = true; }}},
                    "Exit");
    EXPECT_TRUE(ran);
    EXPECT_THAT(run.TakeErrors(), testing::ElementsAre(testing::EndsWith("ACTION: [Door.Slam]")));
}

TEST(Helpers, KeepTheirFormats) {
    test::AppRun run;
    Greeter::inst().Run();
    EXPECT_THAT(run.TakeInfos().back(), MatchesRegex("Greeter.Run:[0-9]+ 3 times"));
    EXPECT_THAT(run.TakeWarnings(),
                testing::ElementsAre(MatchesRegex("Greeter.Run:[0-9]+1000"), testing::EndsWith(" {}")));

    EXPECT_EQ(JsonArrays::ToJson<int>({1, 2}), R"({"Items":[1,2]})");
    // Three keys meet two values, so the key without a partner is dropped and two entries remain.
    GameData::SetString("lists", R"({"keys": ["a", "b", "c"], "values": [1, 2]})");
    EXPECT_EQ((GameData::LoadData<DictionarySerialization<std::string, int>>("lists").ToDictionary().size()), 2u);
    // 1900 milliseconds become 1 second, because the rest is cut off.
    EXPECT_EQ(Util::ConvertDateTimeToUnixTimestamp(Util::ConvertJavaTimestampToDate(1900)), 1);
}

}  // namespace
}  // namespace Relay
