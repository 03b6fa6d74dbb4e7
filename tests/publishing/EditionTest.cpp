/*
 * Runs the publishing services inside a test application and checks what they leave behind:
 * switches, files, preferences, log lines and playing sounds. Scripted input goes in first,
 * through the local platform, the content provider, preferences or the data folder, and then
 * frames or seconds pass. Several tests restart the run to tell what is stored from what lives in
 * memory. Log lines are taken out of the run when read, so exact lists need earlier lines cleared
 * first.
 */
#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "framework/core/registry/Singleton.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/edition/GameTest.h"
#include "publishing/gifts/MyGameDataManager.h"
#include "publishing/local/LocalPlatform.h"
#include "publishing/local/LocalRemoteValues.h"
#include "publishing/sdk/IPublisherAnalytics.h"
#include "publishing/sound/MusicManager.h"
#include "publishing/sound/SoundManager.h"
#include "publishing/sound/TapticManager.h"
#include "publishing/statistics/MyGameTj.h"
#include "support/AppRun.h"

namespace Relay {
namespace {

using namespace engine;
using namespace testing;

TEST(Launch, AppliesTheEntryOfTheChannelAndAlwaysGoesOn) {
    constexpr const char* kFile = R"({"configs": [{"channel": "def", "skipAd": true},
        {"channel": "oppo", "skipAd": true}, {"channel": "oppo", "tool": true}]})";
    // The rows cover how an entry is chosen. Of the two "oppo" entries the later one applies, so
    // tools are on and videos are not skipped. "OPPO" differs in case and falls back to "def". The
    // project id switches the tools on in addition to "def", and "oppoml" counts as oppo even with
    // an empty file. A broken file costs one logged error and leaves the switches off.
    const struct {
        const char *file, *channel, *project;
        bool tools, skipsVideos, oppo;
        std::size_t errors = 0;
    } cases[] = {
        {kFile, "oppo", "", true, false, true},       {kFile, "OPPO", "", false, true, false},
        {kFile, "x", "740962", true, true, false},    {"", "oppoml", "", false, false, true},
        {"{broken", "x", "", false, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.channel, c.file));
        test::AppRun run([&] { Content::Provide(GameCtrl::kGameConfigPath, c.file); });
        LocalPlatform::Current().script.identity.channel = c.channel;
        LocalPlatform::Current().script.identity.projectId = c.project;
        int loaded = 0;
        GameCtrl::inst().LoadGame([&] { ++loaded; });
        run.Frames(2);
        // No frame passes between this second call and the check, so once loading is done the
        // callback has to be answered at once.
        GameCtrl::inst().LoadGame([&] { ++loaded; });
        EXPECT_EQ(loaded, 2);
        EXPECT_EQ(GameTest::Switches().isEnabled, c.tools);
        EXPECT_EQ(GameTest::Switches().isSkipVideoAd, c.skipsVideos);
        EXPECT_EQ(GameTest::Switches().isOppoChanel, c.oppo);
        EXPECT_EQ(run.TakeErrors().size(), c.errors);
    }
}

TEST(RemoteValues, TheIconSwitchIsAskedSixTimes) {
    // A "0" that arrives after 14 seconds of waiting is still picked up and hides the icon, while
    // one that arrives after 16 seconds comes too late and the icon stays.
    for (const auto& [arrival, shown] : {std::pair(14.0f, false), {16.0f, true}}) {
        test::AppRun run;
        EXPECT_TRUE(GameTest::IsVideoIconShow());
        run.Wait(arrival);
        LocalRemoteValues()["vlogo"] = "0";
        run.Wait(10);
        EXPECT_EQ(GameTest::IsVideoIconShow(), shown);
    }
}

TEST(RemoteValues, ComeFromTheDataFolder) {
    test::AppRun run;
    // The file is written during the restart, so the values have to come from disk and not from
    // the first run.
    run.Restart([&] { ReplaceFile(run.DataFolder() / kRemoteValuesFile, R"({"B_ENABLE_GDPR": true, "S_TEST": 9})"); });
    EXPECT_TRUE(Analytics().GetRemoteBool("B_ENABLE_GDPR", false));
    // This key is not in the file, so the caller's default comes back.
    EXPECT_TRUE(Analytics().GetRemoteBool("B_ENABLE_IDFA", true));
    // A JSON number is handed out as its text.
    EXPECT_EQ(VeskLib::Get<VeskLib::IRemoteValues>()->FindString("S_TEST"), "9");
}

TEST(ResetGameData, RemovesAllThatTheGameKeepsAndNothingElse) {
    test::AppRun run;
    // Lists one level only and gives bare file names. Directory order is unspecified, so checks on
    // several names must not depend on it.
    const auto namesIn = [](const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    };
    // The data folder is whatever the player names, so it may hold their own files, even in the game's folders.
    ReplaceFile(run.DataFolder() / "notes.txt", "mine");
    ReplaceFile(run.DataFolder() / "photos/cat.png", "mine");
    ReplaceFile(run.DataFolder() / "saves/best.save.txt", "mine");
    // Both links carry the ending of a save, so the reset takes the links away, the dangling one
    // too, but must leave the picture that the first one leads to.
    std::filesystem::create_symlink("../photos/cat.png", run.DataFolder() / "saves/linked.save");
    std::filesystem::create_symlink("../nowhere", run.DataFolder() / "saves/dangling.save");
    Preferences::SetInt("kept", 1);
    SetAside("odd", "?");
    // The drafts of writes that were cut short.
    ReplaceFile(run.DataFolder() / "preferences.json.new", "{");
    ReplaceFile(run.DataFolder() / "saves/default.save.new", "{");
    ReplaceFile(run.DataFolder() / "unreadable/odd.2.new", "?");
    // Proves that the game has written a save of its own, without which the later check for its
    // absence would mean nothing.
    EXPECT_THAT(namesIn(run.DataFolder() / "saves"), Contains("CurrentSlot.save"));
    GameTest::ResetGameData();
    // The callback sees the folder before the restarted game has written its files again, so what
    // it lists is what the reset left.
    run.Restart([&] {
        EXPECT_THAT(namesIn(run.DataFolder()), UnorderedElementsAre("notes.txt", "photos", "saves"));
        EXPECT_THAT(namesIn(run.DataFolder() / "saves"), ElementsAre("best.save.txt"));
        EXPECT_EQ(ReadFile(run.DataFolder() / "photos/cat.png"), "mine");
        // Where the game would make a folder, a file is not the game's, and a link leads to what is not the game's.
        ReplaceFile(run.DataFolder() / "unreadable", "mine");
        ReplaceFile(run.DataFolder() / "photos/saves/SaveSlot_mine.save", "mine");
        // The real folder has to go first, because a link cannot be created at a path that exists.
        std::filesystem::remove_all(run.DataFolder() / "saves");
        std::filesystem::create_directory_symlink("photos/saves", run.DataFolder() / "saves");
    });
    GameTest::ResetGameData();
    run.Restart([&] {
        EXPECT_EQ(ReadFile(run.DataFolder() / "unreadable"), "mine");
        // The link itself is gone, yet the file behind it survives although it is named like a
        // save slot.
        EXPECT_FALSE(std::filesystem::is_symlink(run.DataFolder() / "saves"));
        EXPECT_EQ(ReadFile(run.DataFolder() / "photos/saves/SaveSlot_mine.save"), "mine");
    });
}

// The first video is counted before the restart and the other two after it, so the third call
// succeeds only if the count was stored.
TEST(Gifts, VipIsEarnedByThreeVideosAndLapsesOnlyWhenItsRecordIsRead) {
    test::AppRun run;
    int announcements = 0;
    EXPECT_FALSE(MyGameDataManager::inst().SetMonsterData("vip"));
    run.Restart();
    // Fetched again after the restart, so that the calls below reach the manager of the new run.
    MyGameDataManager& gifts = MyGameDataManager::inst();
    Analytics().OnVipSuccess.Add(&run, [&] { ++announcements; });
    EXPECT_FALSE(gifts.SetMonsterData("vip"));
    EXPECT_TRUE(gifts.SetMonsterData("vip"));
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(run.TakeInfos(), Contains("[platform] event self_store VIP=3"));
    EXPECT_THAT(Preferences::GetString("watchAd"),
                StartsWith(R"([{"name":"vip","watchedTimes":3,"targetTimes":3,"geted":true,"getTime":)"));

    // Exactly seven days still counts as valid. One second more and the record has lapsed, but
    // VipUnlocked does not look at the time: it stays true until GetGiftData has read the record
    // and set its count back to 0.
    Device::Current().now += TimeSpan::FromDays(7);
    EXPECT_TRUE(gifts.GetGiftData("vip")->geted);
    Device::Current().now += TimeSpan::FromSeconds(1);
    EXPECT_TRUE(gifts.VipUnlocked());
    EXPECT_EQ(gifts.GetGiftData("vip")->watchedTimes, 0);
    run.Restart();
    EXPECT_FALSE(MyGameDataManager::inst().VipUnlocked());
}

TEST(Gifts, StoredRecordsHoldUnlessTheyAreUnreadable) {
    test::AppRun run;
    // Stored before the manager is first used here. The stored target of 1 holds, so one video
    // earns this gift, and a gift missing from the stored list is not added to it, so the next
    // call gives false.
    Preferences::SetString("watchAd", R"([{"name": "xinshou", "targetTimes": 1}])");
    EXPECT_TRUE(MyGameDataManager::inst().SetMonsterData("xinshou"));
    EXPECT_FALSE(MyGameDataManager::inst().SetMonsterData("tehui"));

    // Unreadable text is replaced by the built-in records, at the price of one logged error, and
    // "tehui" can be earned again.
    Preferences::SetString("watchAd", "[{");
    run.Restart();
    EXPECT_TRUE(MyGameDataManager::inst().SetMonsterData("tehui"));
    EXPECT_THAT(run.TakeErrors(), SizeIs(1));
}

TEST(Statistics, PairsReplaceInPlaceAndBlankKeysAreNotSent) {
    test::AppRun run;
    // Clears what start-up logged, since the list below has to match exactly.
    run.TakeInfos();
    // The first argument becomes world=1, and the later pair replaces its value in place, so world
    // stays in front with 2. The last word has no partner and is dropped.
    MyGameTj::self_world("1", {"Guard", "a", "world", "2", "odd"});
    MyGameTj::self_store(" ", "1");
    MyGameTj::CustomEvent("empty", GameTJ::EventMap());
    EXPECT_THAT(run.TakeInfos(), ElementsAre("=======> CustomEvent self_world - world:2,Guard:a",
                                             "[platform] event self_world world=2 Guard=a",
                                             "=======> [Invliad] CustomEvent self_store -  :1"));

    GameCtrl::Flags().revice = true;
    // The level is remembered from here, which is how Level_Fail can report 7 without being given
    // it. The flag set above is cleared along the way.
    GameTJ::Level_Enter(7);
    GameTJ::Level_Fail();
    EXPECT_FALSE(GameCtrl::Flags().revice);
    EXPECT_THAT(run.TakeInfos(), Contains("=======> Level_Fail 7"));
}

TEST(Sound, TheHomeScreenStartsTheMusicAndTheBannerOnce) {
    test::AppRun run;
    MyGameTj::HomeShow();
    MyGameTj::HomeShow();
    run.Wait(60);
    EXPECT_EQ(Audio::PlayingCount("bgm"), 1);
    EXPECT_THAT(run.TakeInfos(), Contains("[platform] open banner").Times(1));
}

TEST(Sound, NamedLoopsStopWhenReplacedOrNoLongerAskedFor) {
    test::AppRun run([] {
        // The YAML anchor gives the three names one shared definition, so they differ in name
        // alone.
        Content::Provide("sounds/named.yaml",
                         "{Sound/a: &tone {layers: [{length: 1}]}, Sound/b: *tone, Sound/c: *tone}");
    });
    SoundManager& sounds = SoundManager::inst();
    sounds.PlayBgm("a");
    sounds.PlayBgm("b");
    sounds.PlaySound("missing");
    // Asking again in each frame keeps a single copy of "c" going. Once the requests end, it is
    // silent within 0.3 seconds.
    for (int frame = 0; frame < 120; ++frame, run.Frames()) sounds.PlaySoundLoopStop("c");
    EXPECT_EQ(Audio::PlayingCount("Sound/a"), 0);
    EXPECT_EQ(Audio::PlayingCount("Sound/b"), 1);
    EXPECT_EQ(Audio::PlayingCount("Sound/c"), 1);
    run.Wait(0.3f);
    EXPECT_EQ(Audio::PlayingCount("Sound/c"), 0);

    run.Spawn("SoundListener: {}");
    run.Frames(2);
    EXPECT_EQ(Scenes::FindAll<SoundListener>().size(), 1u);
}

TEST(Sound, AScenesMusicWaitsForItsSwitch) {
    test::AppRun run([] { Content::Provide("sounds/named.yaml", "tune: {layers: [{length: 1}]}"); });
    run.Spawn("MusicManager: {sounds_Kelmo: {clip: tune, loop: true}}");
    run.Frames(2);
    EXPECT_EQ(Audio::PlayingCount("tune"), 0);
    // The repeated true checks that switching on twice does not start a second copy.
    for (const bool on : {true, true, false}) {
        MusicManager::Instance()->MusicEnabled(on);
        run.Wait(1.5f);
        EXPECT_EQ(Audio::PlayingCount("tune"), on ? 1 : 0);
    }
}

TEST(Vibration, PresetsObeyTheirSwitch) {
    test::AppRun run;
    for (const bool on : {true, false}) {
        TapticManager::SetTapticOn(on);
        TapticManager::Play(TapticManager::Preset::Medium);
    }
    // Play is called twice, but the call made with the switch off adds nothing to the count.
    EXPECT_EQ(Haptics::Played().count, 1);
    EXPECT_FLOAT_EQ(Haptics::Played().lastSeconds, 0.05f);
}

}  // namespace
}  // namespace Relay
