/*
 * Writes one weapon's figures into the panel and, while the slot popup is open, the gain from the
 * next level. All drawing goes through UpdateStats, which reads the save data afresh. The
 * remembered weapon type lets popup events redraw without naming a weapon, and lets weapon events
 * for others be ignored.
 */
#include "game/screens/inventory/WeaponInventoryStatPanel.h"

#include "game/Shortcuts.h"
#include "game/combat/weapons/WeaponManager.h"

namespace game {

using namespace Shortcuts;

namespace {

void ShowStat(engine::Text& value, engine::Text& comparator, float factor, float nextFactor) {
    const float multiplier = Get<WeaponManager>()->UIStatsMultiplier();
    const int now = engine::RoundToInt(factor * multiplier);
    // Both figures are rounded before subtracting, so that the value plus the gain equals the next
    // level's value. With a multiplier of 10, factors 1.24 and 1.36 show 12 and +2, although the
    // bare difference of 1.2 would round to 1.
    const int gain = engine::RoundToInt(nextFactor * multiplier) - now;
    value.SetText(std::to_string(now));
    // Without a preview both factors are the same, so the gain is 0 and the label goes.
    comparator.Owner().SetActive(gain > 0);
    comparator.SetText(fmt::format("+{}", gain));
}

}  // namespace

void WeaponInventoryStatPanel::Awake() {
    InitSingleton(this);
    const auto redraw = [this](bool) { UpdateStats(m_currentWeaponType, false, false); };
    m_slotPopup->OnShow.Add(this, redraw);
    m_slotPopup->OnHide.Add(this, redraw);
    const auto celebrate = [this](WeaponType type) {
        if (type == m_currentWeaponType) UpdateStats(type, true, true);
    };
    Get<WeaponManager>()->OnWeaponUpgraded.Add(this, celebrate);
    Get<WeaponManager>()->OnWeaponUnlocked.Add(this, celebrate);
}

void WeaponInventoryStatPanel::UpdateStats(WeaponType type, bool animateStars, bool forceRefreshAnim) {
    // The exchange stands on the left so that it always runs; after a forced refresh the new type
    // must be remembered too.
    if (std::exchange(m_currentWeaponType, type) != type || forceRefreshAnim) PlayRefreshAnimation();
    const WeaponBase& weapon = Get<WeaponManager>()->GetWeaponTemplate(type);
    const WeaponData& data = SaveData().AllWeaponData.at(type);
    m_weaponName->SetTextFast(weapon.UINameKey);
    ShowKills(data.KillCount);
    ShowLevelStars(m_stars, data.Level, animateStars);

    // A popup that is still visible but already hiding counts as closed. At the top level there is
    // no next one to preview.
    const bool previews =
        data.Unlocked && data.Level < WeaponManager::kMaxLevel && m_slotPopup->IsVisible() && !m_slotPopup->IsHiding();
    const int next = data.Level + (previews ? 1 : 0);
    ShowStat(*m_damageText, *m_damageComparator, weapon.GetDamageForLevel(data.Level), weapon.GetDamageForLevel(next));
    ShowStat(*m_fireRateText, *m_fireRateComparator, weapon.GetFireRateForLevel(data.Level),
             weapon.GetFireRateForLevel(next));
    // The level is passed to the text as plus signs: level 2 gives "++" here and, in a preview,
    // "+++" below.
    m_specialEffectText->SetTextFast(weapon.UIDescriptionKey, std::string(data.Level, '+'));
    m_specialEffectTextComparator->SetTextFast(weapon.UIDescriptionKey, std::string(next, '+'));
    m_specialEffectTextComparator->Owner().Parent()->SetActive(previews);
}

}  // namespace game
