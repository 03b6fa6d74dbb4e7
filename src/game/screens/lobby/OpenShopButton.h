#pragma once

#include "framework/ui/views/UIViewManager.h"
#include "game/screens/lobby/LobbyButton.h"

namespace game {

/// The lobby's way into the shop, after the first few levels. It is marked when the last visit was long ago.
class OpenShopButton : public LobbyButton {
public:
    void OpenShop() {
        Shortcuts::Get<VeskLib::UIViewManager>()->ShowView("IAPShopScreen");
        Shortcuts::SaveData().LastShopOpenTime = engine::DateTime::Now();
        m_notifMarker->SetActive(false);
    }

private:
    static constexpr int kFirstLevelIndex = 4;
    static constexpr double kMarkAfterHours = 10;

    void Start() override {
        if (Shortcuts::LevelManager().CurrentLevelIndex() >= kFirstLevelIndex) return;
        UIView()->Hide(true);
        Shortcuts::LevelManager().OnLevelLoad.Add({this, &OpenShopButton::OnLevelLoad});
    }
    void OnLevelLoad(engine::Ref<VeskLib::BaseLevel> /*level*/) {
        if (Shortcuts::LevelManager().CurrentLevelIndex() < kFirstLevelIndex) return;
        UIView()->Show();
        Shortcuts::LevelManager().OnLevelLoad.Remove({this, &OpenShopButton::OnLevelLoad});
    }
    void OnShow() override {
        const engine::TimeSpan away = engine::DateTime::Now() - Shortcuts::SaveData().LastShopOpenTime;
        m_notifMarker->SetActive(away.TotalHours() >= kMarkAfterHours);
    }

    engine::Ref<engine::Object> m_notifMarker;

    DESCRIBE(OpenShopButton, (VeskLib::UIBehaviour), m_notifMarker, OpenShop)
};

}  // namespace game
