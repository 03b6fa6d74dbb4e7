/*
 * Checks that progress survives damaged files, failing writes, sudden death and a session of the
 * real game. The tests share one pattern: the fixture's session is restarted with a callback that
 * changes the data folder while no session is open, and the next session must cope with what it
 * finds. Coins and the level index are the measure of progress, and the log's errors show whether
 * trouble was reported.
 */
#include <sys/wait.h>

#include <csignal>
#include <deque>

#include "engine/base/Build.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Files.h"
#include "support/GameFixture.h"
#include "support/VirtualDisplay.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace Shortcuts;
using engine::ReadFile;
using engine::ReplaceFile;
using test::Process;

constexpr int kLevel = 1;
constexpr float kCoins = 77;
constexpr std::size_t kLinesToShow = 20;  // of the real game's output, when it fails

/// A player with some progress, and a backup of it, in a data folder that outlasts its sessions.
class Durability : public GameFixture {
protected:
    void SetUp() override {
        // The data folder is also an asset folder, which lets the first test put a damaged
        // mygameconfig.json in the game's way.
        Boot({.level = kLevel,
              .coins = kCoins,
              .session = {.dataFolder = m_folder,
                          .preferences = {{"i18n_override_language_key", "english"}},
                          .assetFolders = {m_folder}}});
        Restart();
    }
    ~Durability() override { fs::remove_all(m_folder); }

    // Compares whole contents and ignores names, so a damaged file counts as kept wherever it was
    // moved and whatever it is called now.
    bool HoldsFileWith(const std::string& bytes) const {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder)) {
            if (entry.is_regular_file() && ReadFile(entry.path()) == bytes) return true;
        }
        return false;
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path m_folder = fs::temp_directory_path() / fmt::format("stockade-durability-{}", getpid());
};

TEST_F(Durability, ADamagedFileIsReportedAndKeptAndTheProgressSurvives) {
    using Damage = std::string (*)(std::string);
    // A file cut in half, one written backwards, and one that is well-formed JSON but a list of
    // the wrong shape, which a parser alone would let through.
    const Damage damages[] = {
        [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string bytes) { return std::string(bytes.rbegin(), bytes.rend()); },
        [](std::string) { return std::string("[1, true]"); },
    };
    // Where the second part is empty, the sound content is read from the data folder in each
    // round; otherwise the text given here stands for it.
    const std::pair<const char*, std::optional<std::string>> files[] = {
        {"saves/SaveSlot_default.save", {}},
        {"saves/CurrentSlot.save", {}},
        {"preferences.json", {}},
        {"remote_values.json", R"({"S_TEST": "8"})"},
        {"mygameconfig.json", ReadFile(engine::Build::SourceFolder() / "assets/mygameconfig.json")},
    };
    // Errors are expected by the dozen here, so they are kept out of the printed log; TakeErrors
    // still collects them.
    engine::Log::SetPrintThreshold(engine::Severity::Exception);
    for (const auto& [file, shipped] : files) {
        for (const Damage damage : damages) {
            std::string damaged;
            std::string sound;
            // The callback runs between two sessions, so the closing save cannot overwrite the
            // damage and the next start is sure to meet it.
            Game().Restart([&] {
                sound = shipped ? *shipped : ReadFile(m_folder / file).value();
                ReplaceFile(m_folder / file, damaged = damage(sound));
            });
            Await("the lobby", [] { return IsSingletonSet<PlayerController>(); });
            SCOPED_TRACE(file + (" as " + damaged.substr(0, 20)));
            EXPECT_EQ(Coins(), kCoins);
            // Quitting before the checks covers the closing writes too: they must not destroy the
            // damaged bytes that were set aside.
            Game().Quit();
            EXPECT_THAT(Game().TakeErrors(), testing::Not(testing::IsEmpty()));
            EXPECT_TRUE(HoldsFileWith(damaged));
            // Each round starts from a sound file, so that one kind of damage is not mixed with
            // the next.
            ReplaceFile(m_folder / file, sound);
        }
    }

    // The backup is not read while the slot is sound, but it is not lost either.
    Game().Restart([&] { ReplaceFile(m_folder / "saves/Backup_default.save", "scribbles"); });
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_TRUE(HoldsFileWith("scribbles"));
    Game().TakeErrors();
}

TEST_F(Durability, FailingOrDyingAtAnyWriteLeavesTheOldProgressOrTheNew) {
    // The writes of leaving the game with one more coin, and those of the next start.
    const auto earnAndRestart = [&](int fatalStep, bool dies) {
        int step = 0;
        Inventory().AddMoney(MainCurrency(), 1);
        // The answer says whether a disk step may go ahead. With fatalStep 3, steps 0, 1 and 2
        // pass and the later ones are refused; if dies is set, the process kills itself at step 3
        // and gives no answer.
        Game().Device().allowDiskStep = [&] { return step++ < fatalStep || (dies && raise(SIGKILL) != 0); };
        Game().Restart();
        // The hook refers to the local step counter, so it must be gone before this function
        // returns.
        Game().Device().allowDiskStep = nullptr;
        return step;
    };
    engine::Log::SetPrintThreshold(engine::Severity::Exception);
    // A run in which nothing fails counts the steps, and the loop below then breaks at each in
    // turn. The assertion keeps that loop from passing because it had next to nothing to do.
    const int stepCount = earnAndRestart(std::numeric_limits<int>::max(), false);
    ASSERT_GT(stepCount, 8);

    for (int fatalStep = 0; fatalStep < stepCount; ++fatalStep) {
        const float before = Coins();
        earnAndRestart(fatalStep, false);
        EXPECT_THAT(Game().TakeErrors(), testing::Not(testing::IsEmpty())) << fatalStep;
        // Starting from 77 coins, the counting run leaves 78, so the round for step 0 may end with
        // 78 or 79 but with nothing else.
        ASSERT_THAT(Coins(), testing::AnyOf(before, before + 1)) << fatalStep;

        const float saved = Coins();
        Game().Restart([&] {
            // The fork happens while the parent has no session open, so the child can start one on
            // the same folder. The parent waits for the child to die, then starts on the files it
            // left.
            if (const pid_t child = fork()) return void(waitpid(child, nullptr, 0));
            Game().Restart();
            earnAndRestart(fatalStep, true);
            // Reached only if the child outlives its last step. Leaving this way skips destructors
            // and the test runner's exit, which belong to the parent.
            _exit(0);
        });
        ASSERT_THAT(Coins(), testing::AnyOf(saved, saved + 1)) << fatalStep;
        ASSERT_EQ(LevelManager().CurrentLevelIndex(), kLevel);
    }
}

TEST_F(Durability, RealClicksStartALevelInTheRealGameAndTheNextStartKnowsIt) {
    if (!test::VirtualDisplay::IsAvailable()) GTEST_SKIP() << "needs Xvfb and xdotool";
    Await("the start button", [] { return playtest::CanTap("Start"); });
    Game().Wait(1);
    // The button's place is taken as a fraction of the screen and scaled to the 270x480 window.
    // Window coordinates count from the top, so a button at y 0.25 is clicked at 0.75 * 480 = 360.
    const engine::Vec2 start = playtest::PointOfElement("Start") / engine::Screen::Size();
    const std::string x = std::to_string(engine::RoundToInt(start.x * 270));
    const std::string y = std::to_string(engine::RoundToInt((1 - start.y) * 480));

    // The running session locks its folder, so the real game plays on a copy. Its graphics start as slowly as on a
    // busy machine, so that a window shown before it was whole would be resized in the gap, and the resize undone.
    Game().Restart([&] {
        const test::VirtualDisplay display;
        const fs::path copy = m_folder / "copy";
        fs::create_directory(copy);
        fs::copy(m_folder / "saves", copy / "saves");
        const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
        const std::string slowStart[] = {
            "LD_PRELOAD=" + Process::Built("slow_gl_start.so"),
            fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", sanitizerOptions ? sanitizerOptions : ""),
        };
        // The clicks go on, twice a second, for as long as the game may run: slow to start, it may still be on the
        // title when the window shows.
        Process game(display.On({"timeout", "200", "env", slowStart[0], slowStart[1], Process::Built("stockade"),
                                 "--data-dir", copy, "--size", "180x320"}));
        // 400 clicks 500 ms apart last 200 seconds, the same as the game's timeout and the limit
        // given here; change the three together.
        Process mouse(display.AtWindow({"windowsize", "--sync", "%1", "270", "480", "mousemove", "--window", "%1", x, y,
                                        "click", "--repeat", "400", "--delay", "500", "1"},
                                       200));
        std::deque<std::string> lastLines;
        std::string sizeInLobby = "unknown, for the lobby never showed";
        std::string line;
        // Lines keep their line break, so an empty one means that the output has ended, not that
        // the game printed a blank line.
        while (!(line = game.ReadLine()).empty() && line.find("Levels:Started") == std::string::npos) {
            // Kept for the failure message: a size other than 270x480 means that the clicks were
            // aimed at the wrong place.
            if (line.find("event app_home_show") != std::string::npos) sizeInLobby = display.WindowSize();
            lastLines.push_back(line);
            if (lastLines.size() > kLinesToShow) lastLines.pop_front();
        }
        EXPECT_FALSE(line.empty()) << "No click started a level. The window in the lobby was " << sizeInLobby
                                   << ", and the game's last lines were:\n"
                                   << fmt::format("{}", fmt::join(lastLines, ""));
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        // Still between sessions, so the fixture's next start loads what the real game saved, and
        // the checks below can ask the level manager about it.
        fs::copy(copy / "saves", m_folder / "saves",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    });
    EXPECT_EQ(LevelManager().LevelTryAmount(), 1);
    EXPECT_EQ(LevelManager().CurrentLevelIndex(), kLevel);
}

}  // namespace
}  // namespace game
