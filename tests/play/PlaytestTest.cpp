/*
 * Tests the playtest tool itself: its script commands, the names it gives to elements, its clock,
 * its state hash and its command-line program. Most tests open a Session on the small Switchboard
 * scene, feed it script text through Play and look at what can be tapped afterwards. A script that
 * cannot go on throws a Failure, which the program turns into exit code 1 and a JSON result.
 */
#include <sstream>

#include "engine/assets/Reflect.h"
#include "engine/base/Build.h"
#include "engine/base/Time.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "framework/parameters/GameParameterList.h"
#include "playtest/Elements.h"
#include "playtest/Report.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "support/AppRun.h"
#include "support/Process.h"

namespace playtest {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

SessionOptions Switchboard() {
    return {.scene = "Switchboard", .assetFolders = {Build::SourceFolder() / "tests/assets"}};
}

// Drops the script's output; tests that need it call RunScript themselves.
void Play(Session& session, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(session, in, out);
}

TEST(Playtest, EveryListedNameTapsItsOwnElement) {
    Session session(Switchboard(), {});
    EXPECT_THAT(TappableElements(), ElementsAre("Open", "Left/Buy", "Buy#2", "Buy#3"));
    Play(session, "tap Buy#3");
    // Tapping Buy#3 took that button away, and with two left the parent's name is enough to tell
    // them apart. Names therefore hold only until the scene changes.
    EXPECT_THAT(TappableElements(), ElementsAre("Open", "Left/Buy", "Right/Buy"));
    // Comments, blank lines, indentation and Windows line ends must all pass, and a longer path
    // than the listed one must still find its button.
    Play(session, "# a comment\n\ntap Board/Right/Buy\n  tap 0.5 0.9\r\n");
    EXPECT_THAT(TappableElements(), ElementsAre("Close"));
    Play(session, "tap Close\ndrag 0.2 0.1 0.5 0.5 0.2");  // sliding off a button is no click
    EXPECT_THAT(TappableElements(), ElementsAre("Open", "Buy"));
    EXPECT_EQ(session.ErrorCount(), 0);
}

TEST(Playtest, AFailureNamesItsLineAndItsReason) {
    const std::pair<const char*, const char*> kCases[] = {
        {"tap Open\ntap Buy", "line 2 (tap Buy): \"Buy\" is covered by Board/Popup"},
        {"tap Close", "nothing called \"Close\" is showing; tappable: Open"},
        {"tap 270 480", "fractions"},
        {"wait 1 minute", "expected wait SECONDS"},
        {"wait -1", "expected wait SECONDS"},
        {"key banana", "no such key"},
        {"dance", "no such command"},
    };
    for (const auto& [script, reason] : kCases) {
        // Every case gets a fresh session, because the taps of one would change what the next
        // finds on the screen.
        Session session(Switchboard(), {});
        const std::string text = script;
        EXPECT_THAT([&] { Play(session, text); }, testing::ThrowsMessage<Failure>(HasSubstr(reason)));
    }
}

TEST(Playtest, InTheBackgroundOnlyTheCalendarMoves) {
    Session session({}, {});
    const DateTime start = DateTime::Now();
    const auto frames = Time::FrameCount();
    // Without focus no frame runs, though both commands move the calendar: 60 + 3600 = 3660
    // seconds. The first frame after the return sees only the 60 seconds of waiting as its real
    // delta, since the clock command does not count as time passed.
    Play(session, "focus off\nwait 60\nclock 3600");
    EXPECT_EQ(Time::FrameCount(), frames);
    Play(session, "focus on");
    EXPECT_NEAR(Time::RealDelta(), 60, 0.1);
    EXPECT_NEAR((DateTime::Now() - start).TotalSeconds(), 3660, 0.1);
}

TEST(Playtest, AGameThatQuitStaysClosedUntilItIsRestarted) {
    Session session({.preferences = {{"visits", "1"}}}, {});
    Preferences::SetInt("visits", Preferences::GetInt("visits") + 1);
    Application::Quit();
    // Waiting and describing the state are still allowed after quitting; only a tap, which needs a
    // running game, fails.
    Play(session, "wait 1\nstate");
    EXPECT_THROW(Play(session, "tap 0.5 0.5"), Failure);
    Play(session, "restart");
    // The preference began at 1 and was raised to 2, so the restart must keep the stored value and
    // not apply the session's starting preferences again.
    EXPECT_EQ(Preferences::GetInt("visits"), 2);
}

TEST(Playtest, ParametersHoldAtEveryStartAndStayOutOfTheSave) {
    Session session({.parameters = {{"npcfirerateformula", "[level] * 9"}}}, test::AppWithoutScenes());
    // The restart shows that the parameter is applied again at a later start, and the printed save
    // shows that it was not stored among the player's own overrides.
    std::istringstream script("restart\nsave");
    std::ostringstream out;
    RunScript(session, script, out);
    EXPECT_EQ(VeskLib::GameParameters().NPCFireRateFormula.Value(), "[level] * 9");
    EXPECT_THAT(out.str(), testing::AllOf(HasSubstr("\"GameParametersOverrides\":{}"), HasSubstr("\"KillCount\":0")));
}

TEST(Playtest, TheHashFollowsSeedAndInputButNotPictures) {
    // Each call has its own scratch folder and session, so two hashes can differ only through the
    // seed or the script.
    const auto hashAfter = [](std::uint64_t seed, const std::string& script) {
        Device scratch;
        SessionOptions options = Switchboard();
        options.seed = seed;
        options.shotsFolder = scratch.DataFolder();
        Session session(options, {});
        Play(session, script);
        return StateHash();
    };
    const std::string hash = hashAfter(1, "tap Open");
    EXPECT_EQ(hashAfter(1, "shot before\ntap Open\nshot after"), hash);
    EXPECT_NE(hashAfter(2, "tap Open"), hash);
    EXPECT_NE(hashAfter(1, "tap Buy"), hash);
}

TEST(Playtest, TheCommandPhotographsWithoutADisplayAndEndsWithItsResult) {
    Device scratch;
    const std::filesystem::path folder = scratch.DataFolder();
    // The third line must fail, since the popup opened by the first covers the button. The picture
    // is taken before that and has to be there all the same.
    ReplaceFile(folder / "script", "tap Open\nshot popup.png\ntap Open\n");
    test::Process playtest({"env", "-u", "DISPLAY", test::Process::Built("playtest"), "script", folder / "script",
                            "--scene", "Switchboard", "--assets", Switchboard().assetFolders[0], "--shots", folder});
    EXPECT_EQ(playtest.Wait(), 1);
    const std::string& output = playtest.Output();
    // Log lines may come before the result, so the search for its opening runs from the end of the
    // output.
    const Node result = ParseJson(output.substr(output.rfind("{\"ok\"")));
    EXPECT_FALSE(result.At("ok").AsBool());
    EXPECT_THAT(result.At("failure").AsText(), HasSubstr("line 3"));
    EXPECT_EQ(result.At("errors").AsInteger(), 0) << output;
    EXPECT_THAT(ReadFile(folder / "popup.png").value(), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace playtest
