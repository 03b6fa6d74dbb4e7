/*
 * Missions that count weapon unlocks or upgrades, for one weapon or for any. While a mission is
 * tracked, the weapon manager's events carry the weapon's type to Count, which advances the
 * mission if that weapon matters to it. CanStartQuest asks each subclass, through Qualifies,
 * whether a saved weapon still has something left to do. Subscriptions are keyed by the handler,
 * so StopTracking can drop them without a stored handle.
 */
#include "game/meta/missions/WeaponMissions.h"

#include "framework/ui/localisation/I18n.h"
#include "game/Shortcuts.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/meta/missions/MissionWords.h"

namespace game {

using namespace Shortcuts;
using MissionWords::NameOf;
using VeskLib::I18n::GetString;

// For any weapon, one saved entry that qualifies is enough, and an empty map gives false.
bool WeaponMissionHandler::CanStartQuest() const {
    if (!m_anyWeapon) return Qualifies(Weapon());
    return std::ranges::any_of(SaveData().AllWeaponData, [&](const auto& entry) { return Qualifies(entry.second); });
}

void WeaponMissionHandler::Count(WeaponType type) {
    if (m_anyWeapon || type == m_weaponType) Advance();
}

// Refers into the save instead of copying. A weapon without an entry makes at() throw, so the
// entry must exist before a mission for one weapon is asked anything.
const WeaponData& WeaponMissionHandler::Weapon() const {
    return SaveData().AllWeaponData.at(m_weaponType);
}

void MissionHandlerUnlockWeapon::StartTracking() {
    Get<WeaponManager>()->OnWeaponUnlocked.Add(this, [this](WeaponType type) { Count(type); });
}

void MissionHandlerUnlockWeapon::StopTracking() {
    Get<WeaponManager>()->OnWeaponUnlocked.RemoveAll(this);
}

std::string MissionHandlerUnlockWeapon::GetDescription() const {
    if (m_anyWeapon) return GetString("ui_mission_unlock_any_weapon");
    return GetString("ui_mission_unlock_weapon", NameOf(m_weaponType));
}

// For one weapon the save is the truth, so an unlock made while nothing was tracked still counts.
// For any weapon, the counted progress stays.
void MissionHandlerUnlockWeapon::LoadFromGlobalData() {
    if (!m_anyWeapon) SetProgress(Weapon().Unlocked ? 1 : 0);
}

// The cap is levels left plus upgrades counted: with 5 levels left and a goal of 8, the goal
// becomes 5. After 2 upgrades and a restart it is 3 + 2, which is 5 again.
void MissionHandlerUpgradeWeapon::StartTracking() {
    Get<WeaponManager>()->OnWeaponUpgraded.Add(this, [this](WeaponType type) { Count(type); });
    // Upgrades already counted are added back, so that a restart doesn't lower the goal a second time.
    if (!m_anyWeapon) m_goal = std::min(m_goal, WeaponManager::kMaxLevel - Weapon().Level + MissionData().Progress);
}

void MissionHandlerUpgradeWeapon::StopTracking() {
    Get<WeaponManager>()->OnWeaponUpgraded.RemoveAll(this);
}

std::string MissionHandlerUpgradeWeapon::GetDescription() const {
    if (m_anyWeapon) return GetString("ui_mission_upgrade_any_weapon", m_goal);
    return GetString("ui_mission_upgrade_weapon", NameOf(m_weaponType), m_goal);
}

bool MissionHandlerUpgradeWeapon::Qualifies(const WeaponData& weapon) const {
    return weapon.Level < WeaponManager::kMaxLevel;
}

}  // namespace game
