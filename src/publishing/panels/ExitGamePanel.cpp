/*
 * Saves, quits and hides on the sure button and only hides on the other; the shared showExit flag
 * is cleared in OnHiding, so neither handler has to do it.
 */
#include "publishing/panels/ExitGamePanel.h"

#include "framework/core/save/SaveManager.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

void ExitGamePanel::Start() {
    sureBtn->onClick.Add(this, &ExitGamePanel::OnSureBtnClick);
    cancleBtn->onClick.Add(this, [this] { UIView()->Hide(); });
}

void ExitGamePanel::OnShow() {
    VeskLib::SaveManager::Instance().SettleAndSave();
}

void ExitGamePanel::OnHiding() {
    GameCtrl::Flags().showExit = false;
}

void ExitGamePanel::OnSureBtnClick() {
    // This has to come before ExitApplication, after which nothing is sure to run.
    VeskLib::SaveManager::Instance().SettleAndSave();
    Publisher().ExitApplication();
    UIView()->Hide();
}

}  // namespace Relay
