/*
 * Runs the start of the edition and the back key. LoadGame sets the channel flags and begins to
 * read the configuration; OnConfigText parses the text, and OnGameConfigLoaded turns switches on
 * from the chosen entry and then runs the kept callback. The callback runs even if the file is
 * blank. Later calls of LoadGame skip the reading. Apart from that, Update watches for the back
 * key, which leads to the platform's exit dialog or to the game's own exit view.
 */
#include "publishing/edition/GameCtrl.h"

#include "engine/base/Log.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Json.h"
#include "framework/core/save/SaveManager.h"
#include "framework/ui/views/UIViewManager.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/GameTest.h"
#include "publishing/panels/MyGameTips.h"
#include "publishing/sdk/IPublisherPlatform.h"
#include "publishing/tasks/Task.h"
#include "publishing/web/Loaders.h"
#include "publishing/web/NetworkClock.h"

namespace Relay {

using namespace engine;

namespace {

constexpr float kOpenShopDelay = 0.05f;  // real seconds
constexpr std::string_view kOppoChannels[] = {"oppo", "oppo2", "oppoml", "oppomj"};
constexpr std::string_view kXiaomiChannels[] = {"xiaomi", "xiaomimj", "xioamiml", "xmyy"};

RunLocal<GameCtrl::SharedFlags> flags;

void SetChannelFlags() {
    const std::string& channel = Publisher().Identity().channel;
    Log::Info("=Platform.GetChannel(){}", channel);
    GameTest::Switches().isOppoChanel = std::ranges::count(kOppoChannels, channel) > 0;
    GameTest::Switches().isXiaomiChanel = std::ranges::count(kXiaomiChannels, channel) > 0;
}

// Each line is an OR, so a switch that is already on stays on when the channel's entry says false.
void TurnSwitchesOn(const ChannelConfig& config) {
    GameTest::SwitchBoard& switches = GameTest::Switches();
    switches.isEnabled |= config.tool;
    switches.isSkipVideoAd |= config.skipAd;
    switches.isSkipPlaqueAd |= config.skipPlaqueAd;
    switches.skipBanner |= config.skipBanner;
    switches.skipLoadmsg |= config.skipLoadmsg;
    switches.MoreGame |= config.moregame;
    switches.OpenHutui |= config.oppoHutui;
}

Routine OpenShopSoon(Ref<IShopSectionOpener> section) {
    co_yield RealSeconds(kOpenShopDelay);
    // Tested after the wait, because the section may be gone by then.
    if (section) section->OpenShop();
}

}  // namespace

GameCtrl::SharedFlags& GameCtrl::Flags() {
    return *flags;
}

void GameCtrl::ShowTip(const std::string& text) {
    Ref<MyGameTips>& toast = inst().m_myTip;
    // The toast is kept between calls and looked up again once the reference is empty.
    if (!toast) toast = Scenes::FindFirst<MyGameTips>();
    if (toast && !text.empty()) toast->ShowTip(text);
}

DateTime GameCtrl::GetTimeNow() {
    return NetworkClock::TryGetTimeNow().value_or(DateTime::Now());
}

void GameCtrl::RVOpenShop(Ref<IShopSectionOpener> section) {
    Task::Start(OpenShopSoon(section));
}

bool GameCtrl::IsTallScreen() {
    // 1080 by 2160 counts as tall, 1080 by 2159 doesn't.
    return Screen::Height() >= 2 * Screen::Width();
}

void GameCtrl::LoadGame(Action onLoaded) {
    SetChannelFlags();
    if (m_isFirstLoaded) return onLoaded();
    // Kept before the reading starts, so that it is in place whenever OnConfigText runs.
    m_onFirstLoaded = onLoaded;
    LoadStreamingText(kGameConfigPath, {this, &GameCtrl::OnConfigText});
    // The result is not needed here: the first call sends the query for the remote switch, so the
    // answer can be there before a button asks.
    GameTest::IsVideoIconShow();
}

void GameCtrl::OnConfigText(const std::string& text) {
    // An empty configuration comes first, because OnGameConfigLoaded dereferences gameConfig on
    // every path. If the parse below throws, nothing is assigned and this one stays.
    gameConfig.emplace();
    if (IsBlank(text)) {
        Log::Info("get gameconfig fail");
    } else {
        Log::Info("get gameconfig text: {}", text);
        Guarded([&] { gameConfig = FromJson<GameConfigs>(text, kGameConfigPath); });
    }
    OnGameConfigLoaded();
}

void GameCtrl::OnGameConfigLoaded() {
    Log::Info("@@@@@@@@@@@@@@@@@ onGameConfigLoaded ");
    GameTest::CheckTestProjectId(Publisher().Identity().projectId);
    TurnSwitchesOn(gameConfig->GetConfigOfChannel());
    m_isFirstLoaded = true;
    // The flag is set before the callback runs, so a LoadGame from inside it returns at once. The
    // exchange empties the member first, so the callback is not held after its one call.
    std::exchange(m_onFirstLoaded, {})();
}

void GameCtrl::SetRetryPart(int part) {
    Log::Info("mpart = {}", part);
    m_part = part;
}

void GameCtrl::Update() {
    // The order matters: the platform is offered the key only if Escape was pressed and no text
    // field has the keyboard, and OnBackKey runs only if the platform didn't take it.
    if (Input::WasPressed(Key::Escape) && !gui::HasKeyboard() && !Publisher().ConsumeBackKey()) OnBackKey();
}

void GameCtrl::OnBackKey() {
    const auto views = VeskLib::Get<VeskLib::UIViewManager>();
    if (!views || views->IsViewActive("BonusLevelRecap")) return;  // there are no views while the game loads

    Log::Info("按返回键 - 退出游戏");
    if (Publisher().HasExitDialog()) {
        VeskLib::SaveManager::Instance().SettleAndSave();
        Log::Info("按返回键 - 原生退出游戏");
        Publisher().OpenExitDialog();
    } else {
        Log::Info("按返回键 - 游戏内退出");
        // A second press finds showExit true and opens nothing; the view can open again only after
        // the flag has been cleared.
        if (!std::exchange(flags->showExit, true)) views->ShowView("ExitGameScreen");
    }
}

}  // namespace Relay
