#pragma once

#include "game/combat/skins/PlayerSkin.h"
#include "game/screens/shop/IAPShopScreen.h"
#include "game/world/hud/InputBlocker.h"
#include "publishing/local/LocalPlatform.h"
#include "support/GameFixture.h"

namespace game {

/// The whole game, for tests of what it offers for videos.
class OfferFixture : public GameFixture {
protected:
    static constexpr double kMinute = 60, kHour = 60 * kMinute;

    /// Sits through the videos, and waits for what they pay. The thank-you that may follow one is left uncollected.
    void Watch(const std::string& button, int videos = 1) {
        for (int video = 0; video < videos; ++video) {
            Tap(button);
            ASSERT_TRUE(IsShowing("VideoCard")) << button;
            Game().Wait(3.6);
            Views().HideView("AgainReward", true);
        }
        Game().Wait(2.5);
    }
    /// Scrolls the shop, from its top, until the button is in reach.
    void FindInShop(const std::string& button) {
        Shortcuts::Get<IAPShopScreen>()->OpenShopAtSection(EShopSection::VIP);
        Game().Wait(1);
        for (int swipe = 0; swipe < 20 && !playtest::CanTap(button); ++swipe) {
            Game().Drag({0.5f, 0.3f}, {0.5f, 0.6f}, 1);
            Game().Wait(1);
        }
    }
    /// From the lobby back to the lobby, by a victory that needs no fight.
    void Win() {
        StartLevel();
        Game().Wait(0.5);
        Shortcuts::GameStateManager()->SetState(VeskLib::EGameState::VICTORY);
        Views().ShowView("VictoryScreen");
        Tap("Continue");
        AwaitState(VeskLib::EGameState::LOBBY);
        Game().Wait(1.3);
    }

    static VeskLib::UIViewManager& Views() { return *Shortcuts::Get<VeskLib::UIViewManager>(); }
    static bool Owns(WeaponType weapon) { return Shortcuts::SaveData().AllWeaponData[weapon].Unlocked; }
    static bool Owns(EPlayerSkinType skin) { return PlayerSkin::IsUnlocked(skin); }
};

}  // namespace game
