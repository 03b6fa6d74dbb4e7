/*
 * Checks the device layer: its clock, its data folder, the opening of links and scheduled
 * notifications. Creating a Device makes it the current one until it is destroyed, which the tests
 * use to nest a real one inside a simulated one.
 */
#include "engine/platform/Device.h"

#include <ctime>

#include "engine/platform/Notifications.h"
#include "support/TestRun.h"

namespace engine {
namespace {

TEST(Device, ASimulatedClockFollowsTheFramesAndOutlivesTheRun) {
    test::TestRun run;
    const DateTime start = DateTime::Now();
    run.Wait(2);
    // A restart begins a new run but must not set the clock back.
    run.Restart();
    EXPECT_NEAR((DateTime::Now() - start).TotalSeconds(), 2, 0.001);
}

TEST(Device, ARealOneReadsTheSystemAndHasItsFolderToItself) {
    Device scratch;
    // The folder doesn't exist yet; the real device has to create the whole path.
    const std::filesystem::path folder = scratch.DataFolder() / "made/on/demand";
    {
        const Device real(Device::Kind::Real, folder);
        EXPECT_LE(std::abs(DateTime::Now().ToUnixSeconds() - std::time(nullptr)), 2);
        EXPECT_GT(real.info.systemMemoryMb, 0);
        // The folder belongs to one device at a time. The failed attempt must also leave the first
        // one current, as checked below.
        EXPECT_THAT([&] { Device second(Device::Kind::Real, folder); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy")));
        EXPECT_EQ(&Device::Current(), &real);
    }
    // Leaving the block released the folder, so it can be taken again.
    EXPECT_NO_THROW(Device(Device::Kind::Real, folder));
    EXPECT_EQ(&Device::Current(), &scratch);
}

TEST(Device, OpensOnlyPages) {
    test::TestRun run;
    for (const char* url : {"https://example.org/a", "file:///etc/passwd", "--help", ""})
        Device::Current().OpenUrl(url);
    EXPECT_THAT(Device::Current().OpenedUrls(), testing::ElementsAre("https://example.org/a"));
}

TEST(Notifications, AreKeptUntilCancelled) {
    test::TestRun run;
    // A channel has to be registered before something can be scheduled on it.
    EXPECT_THROW(Notifications::Schedule({}, "news"), std::invalid_argument);
    Notifications::RegisterChannel({"news", "News", ""});
    const int first = Notifications::Schedule({}, "news");
    const int second = Notifications::Schedule({}, "news");
    Notifications::Cancel(first);
    EXPECT_THAT(Notifications::Scheduled(), testing::ElementsAre(testing::Key(second)));
}

}  // namespace
}  // namespace engine
