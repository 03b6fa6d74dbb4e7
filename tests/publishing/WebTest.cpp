/*
 * Runs the web-facing classes against an HTTP server on the loopback address, or against scripted
 * platform answers and provided content, and checks what they leave in files, clocks, logs and
 * preferences. The server tests declare the routes first, then the `LoopbackServer`, then the
 * `AppRun`, so on leaving the run ends first and the routes outlive the thread that serves them.
 * Replies arrive in real time while the game's frames are simulated, so these tests step frames
 * through `RunUntil`. The tests without a server step a small fixed number of frames, or none.
 */
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "playtest/Session.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/edition/PublishingSettings.h"
#include "publishing/local/LocalPlatform.h"
#include "publishing/web/Loaders.h"
#include "publishing/web/Location.h"
#include "publishing/web/NetworkClock.h"
#include "publishing/web/VersionUpdate.h"
#include "publishing/web/WebDownload.h"
#include "publishing/web/Wechat.h"
#include "support/AppRun.h"
#include "support/LoopbackServer.h"

namespace Relay {
namespace {

using namespace engine;
using namespace testing;

// Sleeps a real millisecond after each simulated frame, which gives the server's thread time to
// answer. It stops after 5000 frames and then asks the condition once more, so a condition met by
// the last frame still counts. A condition that holds is evaluated twice, so it should have no
// side effects.
bool RunUntil(test::TestRun& run, const std::function<bool()>& condition) {
    for (int frame = 0; frame < 5000 && !condition(); ++frame) {
        run.Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

TEST(Downloads, ResumeRestartOrLeaveTheFileAlone) {
    // `before` and `after` are the file's content around the download. With "0123" on disk, a part
    // from byte 4 is appended, while a 200 or a part from byte 0 replaces the file. A part from
    // byte 2, a 206 without a range or a 404 leaves it as it was. The short part "45" is kept,
    // giving "012345", but doesn't count as done. In the last row all ten bytes are there already,
    // so it finishes although a GET would get a 500.
    const struct {
        int headStatus, getStatus;
        const char *range, *body, *before, *after;
        bool done;
    } cases[] = {
        {200, 206, "bytes 4-9/10", "456789", "0123", "0123456789", true},
        {200, 200, "", "0123456789", "xxxx", "0123456789", true},
        {200, 206, "bytes 0-9/10", "0123456789", "xxxx", "0123456789", true},
        {200, 206, "bytes 2-9/10", "23456789", "0123", "0123", false},
        {200, 206, "", "456789", "0123", "0123", false},
        {200, 404, "", "no such file", "0123", "0123", false},
        {200, 206, "bytes 4-5/10", "45", "0123", "012345", false},
        {404, 206, "bytes 4-9/10", "456789", "0123", "0123", false},
        {200, 500, "", "unasked", "0123456789", "0123456789", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.getStatus, c.range, c.body));
        httplib::Server server;
        // httplib sends HEAD requests to the GET routes too, so this handler answers both.
        server.Get("/file", [&](const httplib::Request& request, httplib::Response& response) {
            const bool isHead = request.method == "HEAD";
            // The file holds 4 bytes and the HEAD announces 10, hence "bytes=4-10".
            EXPECT_EQ(request.get_header_value("Range"), isHead ? "" : "bytes=4-10");
            const_cast<httplib::Request&>(request).ranges.clear();  // or the server would cut the body itself
            response.status = isHead ? c.headStatus : c.getStatus;
            if (!isHead && *c.range) response.set_header("Content-Range", c.range);
            // For a HEAD only the length of this text goes out, which tells the client the full
            // size.
            response.set_content(isHead ? "0123456789" : c.body, "text/plain");
        });
        const test::LoopbackServer host(server);
        test::AppRun run;
        const std::string path = run.DataFolder() / "downloads/file";
        ReplaceFile(path, c.before);

        bool done = false;
        WebDownload::inst().Download(host.Url("/file"), path, [&] { done = true; });
        // Waits for the routine to end instead of for `done`, which stays false in the rows that
        // fail.
        ASSERT_TRUE(RunUntil(run, [&] { return !WebDownload::inst().GetDownloader(path)->routine.IsRunning(); }));
        EXPECT_EQ(ReadFile(path), c.after);
        EXPECT_EQ(done, c.done);
    }
}

TEST(Location, SetsTheClockAndKeepsItsKeyOutOfTheLog) {
    httplib::Server server;
    server.Get("/location/ip", [](const httplib::Request& request, httplib::Response& response) {
        // A refused key still gets the full body below, so only the status tells the two replies
        // apart.
        if (request.get_param_value("ak") != "secret1") response.status = 403;
        response.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
        response.set_content(R"({"content": {"address_detail": {"city": "Harbin"}}, "status": 0})", "text/plain");
    });
    const test::LoopbackServer host(server);
    test::AppRun run;
    PublishingSettings::Current().locationHost = host.Url("");
    PublishingSettings::Current().locationKey = "secret1";
    Location::GetLocationInfo();
    ASSERT_TRUE(RunUntil(run, [] { return Location::Info().has_value(); }));
    EXPECT_EQ(Location::Info()->content.address_detail.city, "Harbin");
    // Moving the device's clock by 400 days must not move the game's date, which follows the
    // reply's Date header.
    Device::Current().now += TimeSpan::FromDays(400);
    EXPECT_EQ(GameCtrl::GetTimeToday(), DateTime(1994, 11, 6));

    // The refused second request must also clear the city that the first one found.
    PublishingSettings::Current().locationKey = "secret2";
    Location::GetLocationInfo();
    EXPECT_TRUE(RunUntil(run, [] { return !Location::Info(); }));
    // Covers both requests: "secret" is part of either key, and the masked address has to be
    // there, so a silent log wouldn't pass.
    EXPECT_THAT(run.TakeInfos(), AllOf(Contains(HasSubstr("ak=***&coor=bd09ll")), Each(Not(HasSubstr("secret")))));
}

TEST(NetworkClock, AsksAgainUntilAReplyHasADate) {
    // Atomic because the handler counts on the server's thread while the test reads here.
    std::atomic<int> asked = 0;
    httplib::Server server;
    server.Get("/getTime", [&](const httplib::Request&, httplib::Response& response) {
        // The first reply carries a Date as well, but its 503 means that it must not be used.
        if (++asked == 1) response.status = 503;
        response.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
    });
    const test::LoopbackServer host(server);
    test::AppRun run;
    PublishingSettings::Current().timeHost = host.Url("");
    NetworkClock::GetDateTimeFromNet();
    // Seven simulated seconds are 420 frames, in which no request may go out while the device
    // reports no network.
    run.Wait(7);
    EXPECT_EQ(asked, 0) << "there is no network yet";

    Device::Current().simulatedReachability = NetworkReachability::ViaLocalAreaNetwork;
    ASSERT_TRUE(RunUntil(run, [] { return NetworkClock::TryGetTimeNow().has_value(); }));
    // At least two, since the first reply fails; further requests are allowed.
    EXPECT_GE(asked, 2);
    EXPECT_EQ(NetworkClock::TryGetTimeToday(), DateTime(1994, 11, 6));
}

TEST(Loaders, DecodeAPicture) {
    playtest::Session session({.screenSize = {64, 48}}, test::AppWithoutScenes());
    // A screenshot of the session serves as the picture, so the expected size is the session's own
    // 64 by 48.
    Content::Provide("shot.png", ReadFile(session.Shot(session.Device().DataFolder() / "shot.png")).value());
    engine::Ref<Texture> loaded;
    LoadStreamingTexture("shot.png", [&](engine::Ref<Texture> texture) { loaded = texture; });
    session.Frames(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Size(), PixelSize(64, 48));
}

TEST(Loaders, GiveNoneForWhatIsMissingOrNoPicture) {
    // These are the first six of the eight bytes of a PNG signature, so the file exists but can't
    // be decoded.
    test::AppRun run([] { Content::Provide("cut.png", "\x89PNG\r\n"); });
    int answers = 0;
    // Adds 1 for an empty texture and 0 for a real one, so a total of 2 means that both loads
    // answered, and with nothing.
    const TextureHandler expectNone = [&](engine::Ref<Texture> texture) { answers += !texture; };
    LoadResourceAsync<Texture>("textures/missing", expectNone);
    LoadStreamingTexture("/cut.png", expectNone);
    run.Frames(2);
    EXPECT_EQ(answers, 2);
}

TEST(SocialLogin, FinishesOnceAndSurvivesARestartWithItsTokenHidden) {
    test::AppRun run;
    int finished = 0;
    // The first login has no user to give and fails, yet its callback must run as well; the second
    // one succeeds.
    for (const bool works : {false, true}) {
        if (works) LocalPlatform::Current().script.user = SocialUser{"id", "token-123", "Mei", ""};
        Wechat::Current().Login([&] { ++finished; });
        run.Frames(5);
        EXPECT_EQ(Wechat::Current().IsLogined(), works);
    }
    run.Restart();
    Wechat::Current().Login([&] { ++finished; });
    // Two callbacks came from the loop. The third must come within `Login` itself, from the saved
    // login, as no frame has run since.
    EXPECT_EQ(finished, 3);
    EXPECT_THAT(run.TakeInfos(), Each(Not(HasSubstr("token-123"))));
    EXPECT_THAT(Preferences::GetString(Wechat::kPreferenceKey), Not(HasSubstr("token-123")));

    // An entry with its token in plain text must still be readable after a restart.
    Preferences::SetString(Wechat::kPreferenceKey, R"({"openid": "old", "accesstoken": "plain"})");
    run.Restart();
    EXPECT_EQ(Wechat::Current().UserInfo()->openid, "old");
}

TEST(Versions, KeepTheLastDetailsWhenThereIsNothingNew) {
    test::AppRun run;
    VersionUpdate& version = VersionUpdate::Current();
    LocalPlatform::Current().script.update = {true, "2.0", " ", "", UpdateInfo::Flag::Force};
    version.CheckVersionUpdate();
    // An empty answer means no update. It resets `haveNewVersion` but must leave `forceUpdate`
    // from the check before.
    LocalPlatform::Current().script.update = {};
    version.CheckVersionUpdate();
    EXPECT_FALSE(version.haveNewVersion);
    EXPECT_TRUE(version.forceUpdate);
    // Apart from "2.0" the answers held only blank texts, so the default description stands in.
    EXPECT_EQ(version.newVersionDesc, VersionUpdate::kDefVersionDesc);
}

}  // namespace
}  // namespace Relay
