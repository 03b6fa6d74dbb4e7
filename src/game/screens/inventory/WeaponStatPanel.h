#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/weapons/WeaponType.h"

namespace engine {
class Text;
}
namespace VeskLib {
class TranslateText;
}

namespace game {

/// The card over a weapon spot: the weapon's name, and its damage and fire rate at its saved level.
class WeaponStatPanel : public VeskLib::UIBehaviour {
public:
    void UpdateStats(WeaponType type);
    void Show() { UIView()->Show(); }
    void Hide() { UIView()->Hide(); }

private:
    engine::Ref<VeskLib::TranslateText> m_weaponName;
    engine::Ref<engine::Text> m_damageText;
    engine::Ref<engine::Text> m_fireRateText;

    DESCRIBE(WeaponStatPanel, (VeskLib::UIBehaviour), m_weaponName, m_damageText, m_fireRateText)
};

}  // namespace game
