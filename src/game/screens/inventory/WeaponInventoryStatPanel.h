#pragma once

#include "framework/ui/localisation/TranslateText.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/screens/inventory/InventoryStatPanel.h"

namespace game {

/// Describes the weapon that was tapped last and, while its popup is open, what its next level would add. A singleton.
class WeaponInventoryStatPanel : public InventoryStatPanel {
public:
    void UpdateStats(WeaponType type, bool animateStars, bool forceRefreshAnim);
    /// It shows when the popup next opens or closes.
    void SetCurrentWeapon(WeaponType type) { m_currentWeaponType = type; }

private:
    void Awake() override;

    engine::Ref<VeskLib::TranslateText> m_weaponName, m_specialEffectText, m_specialEffectTextComparator;
    engine::Ref<engine::Text> m_damageText, m_fireRateText, m_damageComparator, m_fireRateComparator;

    WeaponType m_currentWeaponType = WeaponType::RIFLE;

    DESCRIBE(WeaponInventoryStatPanel, (InventoryStatPanel), m_weaponName, m_specialEffectText,
             m_specialEffectTextComparator, m_damageText, m_fireRateText, m_damageComparator, m_fireRateComparator)
};

}  // namespace game
