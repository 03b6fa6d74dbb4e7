/*
 * Applies the channel's switches to icons, labels and buttons when a component wakes, starts or is
 * enabled, so a switch that changes later shows only once such a method runs again.
 */
#include "publishing/panels/ChannelSwitches.h"

#include "engine/base/Log.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/GameTest.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

void AuditSwitch::OnEnable() {
    if (adImg) adImg->SetActive(GameTest::IsVideoIconShow());
}

void AuditSwitchRVdock::OnEnable() {
    // Without isOppoChanel, or with no icon to hide, the label stays off; otherwise
    // IsVideoIconShow() decides between the two.
    const bool showsIcon = !GameTest::Switches().isOppoChanel || !adImg || GameTest::IsVideoIconShow();
    if (adImg) adImg->SetActive(showsIcon);
    if (adText) adText->SetActive(!showsIcon);
    if (adBg) adBg->SetActive(!showsIcon);
}

void MoreGame::OpenPage() {
    engine::Log::Info("更多精彩");
    Publisher().OpenPage(PlatformPage::MoreGames);
}

void MoreGame::OnDisable() {
    // Undoes the Add in OnEnable, so that enabling the button again does not leave two OpenPage
    // handlers on it.
    if (_moreGame) _moreGame->onClick.RemoveAll(this);
}

void MoreGame::ShowOnOppo() {
    engine::Log::Info("isOppoChanel {}", BoolText(GameTest::Switches().isOppoChanel));
    _moreGame->Owner().SetActive(GameTest::Switches().isOppoChanel);
}

void HuTuiManager::Start() {
    GameTest::MySetActive(hutuiGo, GameTest::Switches().OpenHutui);
}

}  // namespace Relay
