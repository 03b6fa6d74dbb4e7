#pragma once

#include "engine/scene/Component.h"
#include "game/combat/weapons/WeaponType.h"

namespace engine {
class Text;
}

namespace game {

/// Sells a weapon for gems, and puts it in the player's hand.
class WeaponSlotUnlockButton : public engine::Component {
public:
    void Setup(WeaponType type);
    void OnClick();

private:
    engine::Ref<engine::Text> m_costText;

    WeaponType m_weaponType = WeaponType::RIFLE;
    int m_cost = 0;

    DESCRIBE(WeaponSlotUnlockButton, (), m_costText, OnClick)
};

}  // namespace game
