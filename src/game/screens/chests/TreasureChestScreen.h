#pragma once

#include <functional>
#include <optional>
#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/skins/PlayerSkinType.h"
#include "game/world/pickups/IChestScreen.h"

namespace engine {
class Text;
}

namespace VeskLib {
class TranslateText;
class UIButton;
}  // namespace VeskLib

namespace game {

class DroneProgressBarWidget;
class IReward;
class TreasureChestAnim;

/// Opens a chest before the player's eyes, and pays its contents when they are accepted. It is used again and again.
class TreasureChestScreen : public VeskLib::UIBehaviour, public IChestScreen {
public:
    static constexpr int kComputed = -1;

    struct Contents {
        engine::Ref<TreasureChestObject> treasureChestObject{};  // none for a chest that stands nowhere
        engine::Ref<engine::Object> reward{};                    // optional: a template with an `IReward`
        int rewardQuantity = 1;
        bool enableCurrencyGain = true;
        int coinOverride = kComputed;
        int gemOverride = kComputed;
        std::optional<EPlayerSkinType> playerSkin{};  // for a skin reward
        std::function<void()> onClaimed{};            // runs in the frame after the screen has gone
    };

    void Show(Contents contents);
    void ShowChest(TreasureChestObject& chest, engine::Ref<engine::Object> reward, int rewardQuantity,
                   bool enableCurrencyGain) override;
    /// Pays once a showing.
    void AcceptReward();

private:
    void OnFullyShown() override;
    void OnHidden() override;
    void RollCurrencies();
    void PlaceReward();
    void RemoveReward();

    engine::Ref<TreasureChestAnim> m_treasureChestAnim;
    engine::Ref<engine::Text> m_coinText, m_gemUIText;
    engine::Ref<engine::Object> m_coinUIPanel;
    engine::Ref<engine::Object> m_gemPanel;   // the gems beside an extra reward
    engine::Ref<engine::Object> m_gemObject;  // the gems in place of one
    engine::Ref<VeskLib::TranslateText> m_rewardText;
    engine::Ref<engine::Object> m_rewardContainer;
    engine::Ref<DroneProgressBarWidget> m_droneProgressBarWidget;
    engine::Ref<VeskLib::UIButton> m_claimButton;  // in a view of its own
    bool m_isBigChest = false;

    Contents m_contents;
    int m_currentCoinReward = 0;
    int m_currentGemReward = 0;
    engine::Ref<engine::Object> m_rewardObject;
    bool m_isUnclaimed = false;

    DESCRIBE(TreasureChestScreen, (VeskLib::UIBehaviour), m_treasureChestAnim, m_coinText, m_gemUIText, m_coinUIPanel,
             m_gemPanel, m_gemObject, m_rewardText, m_rewardContainer, m_droneProgressBarWidget, m_claimButton,
             m_isBigChest, AcceptReward)
};

}  // namespace game
