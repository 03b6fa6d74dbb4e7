#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "game/save/RewardRandomValue.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine
namespace VeskLib {
class CurrencyFXUI;
}

namespace game {

class DroneProgressBarWidget;

/// A drawing, or the picture of a model; never both.
struct RewardIcon {
    engine::Ref<engine::Sprite> sprite{};
    engine::Ref<engine::Texture> texture{};
    bool isCard = false;  ///< It stands for cards of what it shows.
};

/// What a mission, an achievement or a day of the calendar pays. Rewards are settings, and keep no state.
class RewardBase : public engine::Polymorphic {
public:
    /// The circumstances of one display or claim. A claim needs both effects and the bar.
    struct OverrideData {
        float MainCurrencyFactor = 1;
        float GemCurrencyFactor = 1;
        float CurrencySpeedFactor = 1;
        engine::Ref<VeskLib::CurrencyFXUI> MainCurrencyFX{};
        engine::Ref<VeskLib::CurrencyFXUI> HcCurrencyFX{};
        bool CurrencyFXDisplayQuantityText = false;
        engine::Ref<game::DroneProgressBarWidget> DroneProgressBarWidget{};
        RewardRandomValue RandomData{};
    };

    virtual RewardIcon GetIcon() const = 0;
    /// What is shown, and what is paid.
    virtual int GetAmount(const OverrideData& data) const = 0;
    virtual bool DisplayAmount() const { return true; }
    /// Pays over the time of its effect. `onEnd` runs once all is paid: at once for a reward without an effect, and
    /// early when the player leaves the game.
    virtual void Claim(const OverrideData& data, std::function<void()> onEnd) const = 0;
    /// Whether the player still has a use for it.
    virtual bool CanBeRewarded() const { return true; }
    /// Drawn once, when the reward is offered; the caller saves it, and hands it back as `RandomData`.
    virtual RewardRandomValue GenerateRandomValue() const { return {}; }

    DESCRIBE(RewardBase, ())
};

}  // namespace game
