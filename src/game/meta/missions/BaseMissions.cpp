/*
 * Turns barricade repairs, section unlocks and upgrades into mission progress. StartTracking
 * subscribes to the event of a world or player singleton with the handler as the key, and
 * StopTracking removes by that key, so both need that singleton to exist. Two kinds also test the
 * present world state before they are given, which reads only their settings and no record.
 */
#include "game/meta/missions/BaseMissions.h"

#include "framework/core/registry/Singleton.h"
#include "framework/ui/localisation/I18n.h"
#include "game/combat/player/PlayerController.h"
#include "game/meta/missions/MissionWords.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/sections/Section.h"
#include "game/world/upgrades/UpgradeSystem.h"

namespace game {

using VeskLib::Get;
using VeskLib::I18n::GetString;

void MissionHandlerRepairBarricade::StartTracking() {
    Get<BarricadeManager>()->OnRepairBarricade.Add(this, [this](Barricade&) { Advance(); });
}

void MissionHandlerRepairBarricade::StopTracking() {
    Get<BarricadeManager>()->OnRepairBarricade.RemoveAll(this);
}

std::string MissionHandlerRepairBarricade::GetDescription() const {
    return GetString("ui_mission_repair_barricades", m_goal);
}

void MissionHandlerUnlockSection::StartTracking() {
    Get<PlayerController>()->OnSectionUnlocked.Add(this, [this](Section&) { Advance(); });
}

void MissionHandlerUnlockSection::StopTracking() {
    Get<PlayerController>()->OnSectionUnlocked.RemoveAll(this);
}

std::string MissionHandlerUnlockSection::GetDescription() const {
    return GetString("ui_mission_unlock_section", m_goal);
}

bool MissionHandlerUnlockSection::CanStartQuest() const {
    const auto isLocked = [](const auto& entry) { return entry.second && !entry.second->Unlocked(); };
    // Entries without a section are skipped; with a goal of 3, two locked sections are too few and
    // three are enough.
    return std::ranges::count_if(*Section::AllSections, isLocked) >= m_goal;
}

void MissionHandlerUpgrade::StartTracking() {
    Get<UpgradeSystem>()->OnUpgrade.Add(this, [this](EUpgradeType type) {
        if (type == m_upgradeType) Advance();
    });
}

void MissionHandlerUpgrade::StopTracking() {
    Get<UpgradeSystem>()->OnUpgrade.RemoveAll(this);
}

std::string MissionHandlerUpgrade::GetDescription() const {
    return GetString("ui_mission_upgrade_x_specific", MissionWords::NameOf(m_upgradeType), m_goal);
}

bool MissionHandlerUpgrade::CanStartQuest() const {
    const UpgradeSystem& upgrades = *Get<UpgradeSystem>();
    // At level 3 with a goal of 2, a cap of 6 passes (5 < 6) but a cap of 5 doesn't.
    return upgrades.GetUpgradeLevel(m_upgradeType) + m_goal < upgrades.GetUpgradeMaxLevel(m_upgradeType);
}

}  // namespace game
