/*
 * Spawns components from short text descriptions, with channel switches or ad readiness already
 * set, and reads the effect from which children stay active or how many clicks arrive. Runs are
 * separate, so no case inherits another's switches.
 */
#include "engine/canvas/Button.h"
#include "publishing/edition/GameTest.h"
#include "publishing/local/LocalPlatform.h"
#include "publishing/local/LocalRemoteValues.h"
#include "support/AppRun.h"

namespace Relay {
namespace {

using namespace engine;
using namespace testing;

// Joins the names in child order, so one string states both what is shown and what is hidden: A
// and C active with B inactive gives "AC".
std::string ActiveChildren(const Object& parent) {
    std::string names;
    for (const auto& child : parent.Children()) {
        if (child->IsActive()) names += child->Name();
    }
    return names;
}

TEST(Channels, ShowOnlyWhatTheirSwitchesAllow) {
    constexpr const char* kDock = "AuditSwitchRVdock: {adImg: ./A, adText: ./B, adBg: ./C}";
    const struct {
        const char* component;
        bool oppo;
        const char *iconSwitch, *shown;
    } cases[] = {
        {"AuditSwitch: {adImg: ./A}", false, "", "ABC"},
        {"AuditSwitch: {adImg: ./A}", false, "0", "BC"},
        {kDock, false, "0", "A"},
        {kDock, true, "1", "A"},
        {kDock, true, "0", "BC"},
        {"AuditSwitchRVdock: {adText: ./B}", true, "0", "AC"},
        {"MoreGame: {_moreGame: ./C}", false, "", "AB"},
        {"MoreGame: {_moreGame: ./C}", true, "", "ABC"},
        {"HuTuiManager: {hutuiGo: ./B}", false, "", "ABC"},
    };
    for (const auto& c : cases) {
        test::AppRun run;
        GameTest::Switches().isOppoChanel = c.oppo;
        LocalRemoteValues()["vlogo"] = c.iconSwitch;
        const Object& panel = run.Spawn(
            fmt::format("{{{}, children: [{{name: A}}, {{name: B}}, {{name: C, Button: {{}}}}]}}", c.component));
        run.Frames();
        EXPECT_EQ(ActiveChildren(panel), c.shown) << c.component << " " << c.oppo << " " << c.iconSwitch;
    }
}

TEST(Channels, TheStoreOffersGemsOnlyWhileBothTheirVideosAreReady) {
    test::AppRun run;
    // One unready placement is enough to hide Gems, while Packs starts inactive and has to be
    // switched on.
    LocalPlatform::Current().script.isAdReady = [](const std::string& placement) { return placement != "shop_mfzs"; };
    const Object& store = run.Spawn(R"(
MyStoreVideoReady: {diamondGift: ./Gems, vipGift: ./Packs, xinshouGift: ./Packs, dashilibao: ./Packs,
                    chaozhilibao: ./Packs, wuqichaozhi: ./Packs, pifuchaozhi: ./Packs}
children: [{name: Gems}, {name: Packs, active: false}])");
    EXPECT_EQ(ActiveChildren(store), "Packs");
}

TEST(HiddenButtons, ClickOnlyAtTheEndOfAnUnbrokenBurst) {
    for (const auto& [type, taps] : {std::pair("MultiTap5Button", 8), {"yingxiaobao", 10}}) {
        test::AppRun run;
        Button& button = *run.Spawn(fmt::format("{}: {{}}", type)).GetComponent<Button>();
        int clicks = 0;
        button.onClick.Add(&run, [&] { ++clicks; });
        // Totals are cumulative. With 8 taps needed, 7 give nothing, one more after the pause
        // still gives nothing, 8 give the first click and 16 give two more, hence 3.
        for (const auto& [burst, total] : {std::pair(taps - 1, 0), {1, 0}, {taps, 1}, {2 * taps, 3}}) {
            for (int tap = 0; tap < burst; ++tap, run.Wait(0.2f)) button.OnPointerClick({});
            EXPECT_EQ(clicks, total) << type;
            run.Wait(1.5f);
        }
        EXPECT_THAT(run.TakeInfos(), Contains("===调用营销包").Times(3));
    }
}

}  // namespace
}  // namespace Relay
