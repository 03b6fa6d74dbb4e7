/*
 * Fills a card with a weapon's name and figures at its saved level. It subscribes to nothing, so
 * UpdateStats must be called again after the level changes.
 */
#include "game/screens/inventory/WeaponStatPanel.h"

#include "engine/canvas/Text.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/combat/weapons/WeaponManager.h"

namespace game {

void WeaponStatPanel::UpdateStats(WeaponType type) {
    const WeaponManager& weapons = *Shortcuts::Get<WeaponManager>();
    const WeaponBase& weapon = weapons.GetWeaponTemplate(type);
    const int level = Shortcuts::SaveData().AllWeaponData.at(type).Level;
    // Scales a raw factor for display and rounds it: 1.26 with a multiplier of 10 shows as 13.
    const auto shown = [&](float factor) {
        return std::to_string(engine::RoundToInt(factor * weapons.UIStatsMultiplier()));
    };
    m_weaponName->SetTextFast(weapon.UINameKey);
    m_damageText->SetText(shown(weapon.GetDamageForLevel(level)));
    m_fireRateText->SetText(shown(weapon.GetFireRateForLevel(level)));
}

}  // namespace game
