#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "game/combat/weapons/WeaponType.h"

namespace engine {
class Text;
}
namespace VeskLib {
class GCurrency;
}

namespace game {

/// A button that sells something for one weapon, and shows the price.
class WeaponPriceButton : public engine::Component, public VeskLib::IButtonFeedbackProvider {
public:
    virtual void Setup(WeaponType type) = 0;
    VeskLib::ButtonFeedbackType GetFeedback() override;

protected:
    void Offer(WeaponType type, int cost, engine::Ref<VeskLib::GCurrency> currency);
    bool CanAfford() const;
    /// Takes the price, or else tells the player what is short and answers false.
    bool Pay();

    engine::Ref<engine::Text> m_costText;
    WeaponType m_weaponType = WeaponType::RIFLE;

private:
    int m_cost = 0;
    engine::Ref<VeskLib::GCurrency> m_currency;

    DESCRIBE(WeaponPriceButton, (), m_costText)
};

}  // namespace game
