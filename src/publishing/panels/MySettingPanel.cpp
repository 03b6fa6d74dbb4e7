/*
 * Fills the settings panel from the channel's configuration and switches and connects its buttons
 * to the publisher's pages. All of this happens in Start, so a switch that changes afterwards does
 * not show or hide anything here.
 */
#include "publishing/panels/MySettingPanel.h"

#include "engine/base/Log.h"
#include "framework/ui/views/UIViewManager.h"
#include "publishing/edition/GameConfigs.h"
#include "publishing/edition/GameTest.h"
#include "publishing/panels/ChannelSwitches.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

void MySettingPanel::Start() {
    ContentsUs->SetText(GameConfigs::CurrentChannelConfig().contact_us);
    GameTest::MySetActive(ToolsGo, GameTest::Switches().isEnabled);
    moreBtn->Owner().SetActive(GameTest::Switches().isOppoChanel);

    yszcButton->onClick.Add(this, [] {
        engine::Log::Info("隐私政策按钮响应事件");
        Publisher().OpenPage(PlatformPage::PrivacyPolicy);
    });
    yhxyButton->onClick.Add(this, [] {
        engine::Log::Info("用户协议按钮响应事件");
        Publisher().OpenPage(PlatformPage::UserAgreement);
    });
    // MoreGame's static handler is shared, so that both more-games buttons log and open the same
    // page.
    moreBtn->onClick.Add(this, MoreGame::OpenPage);
}

void MySettingPanel::OpenTools() {
    VeskLib::Get<VeskLib::UIViewManager>()->ShowView("ToolsPopUp");
}

}  // namespace Relay
