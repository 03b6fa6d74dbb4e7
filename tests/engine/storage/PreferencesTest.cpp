/*
 * Writes preferences, restarts the run and reads them back, both from a good file and from damaged
 * ones. No test asks for a save, so a value that survives Restart was written by its setter.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/Files.h"
#include "support/TestRun.h"

namespace engine {
namespace {

TEST(Preferences, AreWrittenAtOnceAndKeepTheirTypes) {
    test::TestRun run;
    Preferences::SetInt("lives", -3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("language", "简体 \"1\"");
    Preferences::SetString("gone", "soon");
    Preferences::Delete("gone");
    run.Restart();
    EXPECT_EQ(Preferences::GetInt("lives"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("language"), "简体 \"1\"");
    EXPECT_FALSE(Preferences::Has("gone"));
    // A value stored as another type counts as absent, so the caller's default comes back.
    EXPECT_EQ(Preferences::GetInt("volume", 9), 9);
    EXPECT_EQ(Preferences::GetString("lives", "none"), "none");
}

TEST(Preferences, ADamagedFileIsReportedAndKept) {
    for (const std::string damaged : {"", R"({"name": "An)", "[1, 2]", R"({"name": [5]})"}) {
        test::TestRun run;
        // The damage is put in place during the restart, so the new start is what meets it. The
        // four texts are an empty file, a cut one, a list for an object and a list for a value.
        run.Restart([&] { ReplaceFile(run.DataFolder() / "preferences.json", damaged); });
        EXPECT_EQ(Preferences::GetString("name", "nobody"), "nobody");
        EXPECT_EQ(run.TakeErrors().size() + run.TakeWarnings().size(), 1u) << damaged;

        EXPECT_TRUE(Preferences::SetString("name", "Ann"));
        // The first write moves the old bytes aside before replacing them.
        EXPECT_EQ(ReadFile(run.DataFolder() / "unreadable/preferences.1"), damaged);
        run.Restart();
        EXPECT_EQ(Preferences::GetString("name"), "Ann");
    }
}

}  // namespace
}  // namespace engine
