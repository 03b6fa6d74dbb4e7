/*
 * Checks saving with a small record added to the app's own. A test changes values in memory,
 * restarts the run or switches slots, and looks at what came back from disk. Damage to files is
 * done between the end of one run and the start of the next. Records belong to the loaded slot, so
 * the helpers fetch them anew on each call.
 */
#include "framework/core/save/SaveManager.h"

#include <fstream>

#include "engine/storage/SaveStore.h"
#include "framework/core/save/ModuleRecord.h"
#include "game/Shortcuts.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct PurseSaveData : ModuleRecord<PurseSaveData> {
    int Coins = 0;
    DESCRIBE(PurseSaveData, (), Coins)
};

engine::Program ProgramWithPurse() {
    engine::Program program = test::AppWithoutScenes();
    // Replaces any registration the program had, so the app's types have to be added here before
    // the extra one.
    program.registerTypes = [](engine::TypeRegistry& types) {
        app::RegisterTypes(types);
        types.Add<PurseSaveData>();
    };
    return program;
}

class SaveManagerTest : public testing::Test {
protected:
    static SaveManager& Saves() { return SaveManager::Instance(); }
    static int& Coins() { return PurseSaveData::Load()->Coins; }

    fs::path FileOf(const std::string& key) {
        for (const auto& entry : fs::recursive_directory_iterator(run.DataFolder())) {
            if (entry.path().stem() == key && entry.path().parent_path().filename() != "unreadable")
                return entry.path();
        }
        throw std::runtime_error("no file for " + key);
    }
    static void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

    test::TestRun run{ProgramWithPurse()};
};

TEST_F(SaveManagerTest, QuittingSettlesClaimsThenPayoutsAndKeepsBothRecords) {
    EXPECT_THAT(Saves().GetAllSaveSlots(), ElementsAre());
    game::Shortcuts::SaveData().FTUETags.push_back("Seen");
    // Registered first but run last: (0 + 4) x 10 is 40, while the other order would give 4.
    Saves().OnSettle.Add({nullptr, [] { Coins() *= 10; }}, SaveManager::kSettlePayouts);
    Saves().OnSettle.Add({nullptr, [] { Coins() += 4; }}, SaveManager::kSettleClaims);
    run.Restart();
    EXPECT_EQ(Coins(), 40);
    EXPECT_THAT(game::Shortcuts::SaveData().FTUETags, ElementsAre("Seen"));
}

TEST_F(SaveManagerTest, LeavingSavesButComingBackDoesNot) {
    for (bool byFocus : {true, false}) {
        const int saved = ++Coins();
        byFocus ? run.Runtime().SetFocus(false) : run.Runtime().SetPaused(true);
        // This value must not reach the disk: if coming back saved, the load below would return
        // -1.
        Coins() = -1;
        byFocus ? run.Runtime().SetFocus(true) : run.Runtime().SetPaused(false);
        Saves().LoadSaveSlot("default");
        EXPECT_EQ(Coins(), saved);
    }
}

TEST_F(SaveManagerTest, ATruncatedAlteredOrWronglyKeyedSlotFallsBackToItsBackup) {
    engine::SaveStore({.encrypted = true, .password = "another key"}).Save("Foreign", Saves().Slot());
    // Half the file is cut off, eight characters in the middle are changed, or an intact file
    // written with another key takes its place.
    const std::function<void(const fs::path&)> damages[] = {
        Truncate,
        [](const fs::path& file) { std::fstream(file).seekp(fs::file_size(file) / 2) << "AAAAAAAA"; },
        [&](const fs::path& file) { fs::copy_file(FileOf("Foreign"), file, fs::copy_options::overwrite_existing); },
    };
    for (const auto& damage : damages) {
        const int backedUp = ++Coins();
        // Leaves the good value in the backup. The next restart saves -1 to the slot and then
        // damages it, so the older value is what remains.
        run.Restart();
        Coins() = -1;
        run.Restart([&] { damage(FileOf("SaveSlot_default")); });
        EXPECT_EQ(Coins(), backedUp);
        EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("SaveSlot_default")));
    }
}

TEST_F(SaveManagerTest, StartsAfreshWhenEverythingIsDamaged) {
    Coins() = 5;
    run.Restart([&] {
        for (const char* key : {"CurrentSlot", "SaveSlot_default", "Backup_default"}) Truncate(FileOf(key));
    });
    // Neither the slot nor its backup can be read, so defaults apply: no coins, and sound on.
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(game::Shortcuts::SaveData().SoundEnabled);
    EXPECT_THAT(run.TakeErrors(),
                ElementsAre(HasSubstr("CurrentSlot"), HasSubstr("Backup_default"), HasSubstr("SaveSlot_default")));
}

TEST_F(SaveManagerTest, ASlotNameIsNeverAPath) {
    for (const std::string name : {"../x", "/../../../x"}) {
        Saves().ChangeSlot(name);
        Coins() = 3;
        run.Restart();
        EXPECT_EQ(Saves().GetActiveSlot(), name);
        EXPECT_EQ(Coins(), 3);
    }
    // Both are listed from the one folder that holds every key.
    EXPECT_THAT(Saves().GetAllSaveSlots(), ElementsAre("../x", "/../../../x"));
    // The names contain separators, which must not turn into folders beside the other keys.
    const fs::path shelf = FileOf("CurrentSlot").parent_path();
    EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(shelf), [](auto& entry) { return entry.is_directory(); }),
              0);
}

TEST_F(SaveManagerTest, SwitchesAndRemovesSlots) {
    Coins() = 1;
    Saves().AddSlot("b");
    Saves().SetSlotToLoadOnNextBoot("b");
    // The slot chosen for the next start cannot be removed; after that start, switching to default
    // frees it.
    EXPECT_THROW(Saves().RemoveSlot("b"), std::runtime_error);
    run.Restart();
    EXPECT_EQ(Saves().GetActiveSlot(), "b");
    EXPECT_EQ(Coins(), 0);

    Saves().ChangeSlot("default");
    Saves().RemoveSlot("b");
    EXPECT_THAT(Saves().GetAllSaveSlots(), ElementsAre("default"));
    // Stays bound to the old record, which outlives RemoveAllData() and keeps its 1 while a new
    // record starts at 0.
    const int& oldCoins = Coins();
    Saves().RemoveAllData();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(oldCoins, 1);
    EXPECT_THAT(Saves().GetAllSaveSlots(), ElementsAre());
}

TEST_F(SaveManagerTest, AModuleWhoseRecordHasAnotherTypeRunsOnUnsavedDefaults) {
    // Puts a record of another type under the purse's key; the restart carries it to disk, so the
    // second pass meets it as loaded data.
    VeskLibData().Preferences["PurseSaveData"] = SaveSlotData::FetchSaveData();
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(PurseSaveData::Load(), nullptr);
        PurseSaveData::LoadOrDefault()->Coins += 5;
        // Both calls share one default record. It is not saved, so the second pass gives 5 again,
        // not 10.
        EXPECT_EQ(PurseSaveData::LoadOrDefault()->Coins, 5);
        EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("PurseSaveData")));
        run.Restart();
    }
}

}  // namespace
}  // namespace VeskLib
