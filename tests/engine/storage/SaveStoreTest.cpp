/*
 * Saves a record to files, preferences or memory and checks that a value is either read back whole
 * or refused, never silently lost. The disk tests make a save fail, or kill the process, at each
 * disk step in turn and then look for the old or the new value. Open builds a new store per call,
 * and Restart renews the run, so what is read has to come from the disk. Later tests damage the
 * stored bytes and follow them into the "unreadable" folder.
 */
#include "engine/storage/SaveStore.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Preferences.h"
#include "support/TestRun.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Progress {
    int coins = 0;
    std::string diary;
    DateTime lastVisit;
    DESCRIBE(Progress, (), coins, diary, lastVisit)
};

// The coins tell one save from another, the long text spreads the write over several steps, and
// the quarter second shows whether fractions survive.
Progress With(int coins) {
    constexpr std::size_t kNeedsSeveralWrites = 150'000;
    return {coins, std::string(kNeedsSeveralWrites, 'z'), DateTime(2027, 3, 1).AddSeconds(0.25)};
}

SaveStore Open(SaveLocation location = SaveLocation::File, std::string password = "secret") {
    return SaveStore({location, true, std::move(password)});
}

// Gives -1 for an absent slot, which no test stores. An unreadable slot throws instead.
int CoinsIn(SaveStore store) {
    Progress progress;
    return store.Load("slot", progress) ? progress.coins : -1;
}

std::vector<std::string> TextsIn(const fs::path& folder) {
    std::vector<std::string> texts;
    if (!fs::exists(folder)) return texts;
    for (const fs::path& file : fs::directory_iterator(folder)) texts.push_back(*ReadFile(file));
    return texts;
}

class SaveStoreOnDisk : public testing::TestWithParam<SaveLocation> {
protected:
    test::TestRun run;
};
INSTANTIATE_TEST_SUITE_P(, SaveStoreOnDisk, testing::Values(SaveLocation::File, SaveLocation::Preferences),
                         [](const auto& each) { return EnumName(each.param); });

TEST_P(SaveStoreOnDisk, ValuesAndAwkwardKeysSurviveARestart) {
    Preferences::SetInt("not a save", 1);
    // The second key would climb out of the save folder if it were used as a file name unchanged.
    for (const char* key : {"slot", "../../x", "存档 100%", "gone"}) EXPECT_TRUE(Open(GetParam()).Save(key, With(7)));
    EXPECT_TRUE(Open(GetParam()).Delete("gone"));
    EXPECT_TRUE(Open(GetParam()).Delete("never there"));
    run.Restart();

    SaveStore store = Open(GetParam());
    // The ordinary preference set above must not be listed, although it may share its storage with
    // the saves.
    EXPECT_THAT(store.Keys(), ElementsAre("../../x", "slot", "存档 100%"));
    Progress loaded;
    EXPECT_FALSE(store.Load("gone", loaded));
    ASSERT_TRUE(store.Load("../../x", loaded));
    EXPECT_EQ(loaded.diary, With(7).diary);
    EXPECT_EQ(loaded.lastVisit, With(7).lastVisit);
    // Searches the whole data folder, whichever location is tested: no field name may be legible
    // in a file.
    for (const fs::path& file : fs::recursive_directory_iterator(run.DataFolder())) {
        EXPECT_TRUE(fs::is_directory(file) || ReadFile(file)->find("coins") == std::string::npos) << file;
    }
}

TEST_P(SaveStoreOnDisk, FailingEachStepInTurnIsReportedAndKeepsTheOldValue) {
    Open(GetParam()).Save("slot", With(1));
    int failing = 0;
    for (;; ++failing) {
        int step = 0;
        // Refuses just the step numbered failing and lets the others pass. Once that number
        // exceeds the steps a save takes, the save succeeds and the loop ends.
        Device::Current().allowDiskStep = [&] { return step++ != failing; };
        const bool saved = Open(GetParam()).Save("slot", With(2));
        // Cleared before the restart, whose own disk steps must not be refused, and before step,
        // held by reference, goes out of scope.
        Device::Current().allowDiskStep = {};
        run.Restart();
        ASSERT_EQ(CoinsIn(Open(GetParam())), saved ? 2 : 1);
        if (saved) break;
        EXPECT_THAT(run.TakeErrors(), Contains(HasSubstr("No space left")));
    }
    // Proves that at least five different steps were made to fail.
    EXPECT_GT(failing, 4);
}

TEST_P(SaveStoreOnDisk, DyingAtEachStepInTurnKeepsTheOldValue) {
    Open(GetParam()).Save("slot", With(1));
    int fatal = 0;
    for (;; ++fatal) {
        const pid_t child = fork();
        if (child == 0) {
            int step = 0;
            // Reaches raise at the fatal step alone, and SIGKILL ends the child there with no
            // cleanup.
            Device::Current().allowDiskStep = [&] { return step++ != fatal || raise(SIGKILL) != 0; };
            Open(GetParam()).Save("slot", With(2));
            // Leaves without destructors or exit handlers, which belong to the parent's run.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        run.Restart();
        // A normal exit means the child outlived all its steps, so the new value must be there; a
        // killed child must leave the old one.
        ASSERT_EQ(CoinsIn(Open(GetParam())), WIFEXITED(status) ? 2 : 1);
        EXPECT_THAT(Open(GetParam()).Keys(), ElementsAre("slot"));
        if (WIFEXITED(status)) break;
    }
    EXPECT_GT(fatal, 4);
}

TEST(SaveStore, WhatCannotBeReadIsRefusedAndSetAsideBeforeItIsReplaced) {
    test::TestRun run;
    const fs::path file = run.DataFolder() / "saves/slot.save";
    const auto stored = [&](SaveStore store, const auto& value) {
        // With the slot emptied first, preparing a sample sets nothing aside, which the final
        // count of unreadable files relies on.
        fs::remove(file);
        store.Save("slot", value);
        return *ReadFile(file);
    };
    const std::string good = stored(Open(), Progress{5, "", {}});
    std::string altered = good;
    // Picks a letter that differs from the one present, so the text is sure to change.
    altered[good.size() / 2] = altered[good.size() / 2] == 'A' ? 'B' : 'A';
    const std::string kDamages[] = {
        "",
        good.substr(0, good.size() / 2),
        altered,
        R"({"coins": 999})",
        stored(Open(SaveLocation::File, "another"), Progress{}),
        stored(Open(), std::map<std::string, std::string>{{"coins", "many"}}),
    };
    for (const std::string& damaged : kDamages) {
        ReplaceFile(file, damaged);
        SaveStore store = Open();
        Progress progress;
        EXPECT_THROW(store.Load("slot", progress), StorageError) << damaged;
        EXPECT_EQ(ReadFile(file), damaged) << "an absent slot would pass for a new game";
        EXPECT_TRUE(store.Save("slot", With(6)));
        EXPECT_THAT(TextsIn(run.DataFolder() / "unreadable"), Contains(damaged));
        EXPECT_EQ(CoinsIn(Open()), 6);
    }
    // One file per damage: later ones must not overwrite earlier ones.
    EXPECT_EQ(TextsIn(run.DataFolder() / "unreadable").size(), std::size(kDamages));
}

TEST(SaveStore, ADamagedValueThatCannotBeSetAsideIsNotReplacedEvenUnread) {
    test::TestRun run;
    ReplaceFile(run.DataFolder() / "saves/slot.save", "rubble");
    // A plain file where the folder belongs makes setting aside impossible. Save and Delete must
    // then refuse, even on a store that has not loaded the slot.
    ReplaceFile(run.DataFolder() / "unreadable", "a file in the folder's way");
    EXPECT_FALSE(Open().Save("slot", With(1)));
    EXPECT_FALSE(Open().Delete("slot"));
    EXPECT_THAT(run.TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(ReadFile(run.DataFolder() / "saves/slot.save"), "rubble");
}

TEST(SaveStore, AnotherVersionsFieldsAreSkippedAndMissingOnesKeepTheirDefaults) {
    test::TestRun run;
    SaveStore store({.location = SaveLocation::Memory});
    // The extra "pets" is skipped, and the diary, absent here, keeps the "blank" it had before
    // loading.
    store.Save("slot", std::map<std::string, int>{{"coins", 3}, {"pets", 2}});
    Progress progress{.diary = "blank", .lastVisit = {}};
    ASSERT_TRUE(store.Load("slot", progress));
    EXPECT_EQ(std::pair(progress.coins, progress.diary), std::pair(3, std::string("blank")));
}

}  // namespace
}  // namespace engine
