/*
 * Advances kill missions from the crowd's kill event. The base handler subscribes once and passes
 * each kill to the virtual Counts, which judges by zombie, killer, level or held weapon; an
 * accepted kill adds one. LifetimeKills reads the matching total from the save, which replaces the
 * progress when an achievement loads.
 */
#include "game/meta/missions/KillMissions.h"

#include "framework/ui/localisation/I18n.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/drone/Drone.h"
#include "game/combat/player/PlayerController.h"
#include "game/meta/missions/MissionWords.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/traps/Trap.h"

namespace game {

using namespace Shortcuts;
using MissionWords::NameOf;
using VeskLib::I18n::GetString;

void KillMissionHandler::StartTracking() {
    Get<CrowdController>()->OnZombieKilledEvent.Add(this, &KillMissionHandler::OnKill);
}

void KillMissionHandler::StopTracking() {
    Get<CrowdController>()->OnZombieKilledEvent.RemoveAll(this);
}

void KillMissionHandler::OnKill(ZombieInfo& zombie, IZombieKiller* killer) {
    if (Counts(zombie, killer)) Advance();
}

std::string MissionHandlerKillZombie::GetDescription() const {
    return GetString("ui_mission_kill_x", m_goal);
}

int MissionHandlerKillZombie::LifetimeKills() const {
    return SaveData().KillCount;
}

std::string MissionHandlerKillSpecificZombie::GetDescription() const {
    return GetString("ui_mission_kill_x_specific", m_goal, NameOf(m_zombieType));
}

bool MissionHandlerKillSpecificZombie::Counts(const ZombieInfo& zombie, const IZombieKiller*) const {
    return zombie.ZombieType == m_zombieType;
}

int MissionHandlerKillSpecificZombie::LifetimeKills() const {
    const std::vector<int>& kills = SaveData().ZombieTypeKillCount;
    const auto index = static_cast<std::size_t>(m_zombieType);
    // The saved list may be shorter than the enum, so a type beyond its end counts as 0 kills
    // instead of reading out of range.
    return index < kills.size() ? kills[index] : 0;
}

std::string MissionHandlerKillZombieByDrone::GetDescription() const {
    return GetString("ui_mission_kill_x_with_drone", m_goal);
}

bool MissionHandlerKillZombieByDrone::Counts(const ZombieInfo&, const IZombieKiller* killer) const {
    // The cast gives null for another kind of killer and for no killer at all, so both are
    // refused.
    return dynamic_cast<const Drone*>(killer);
}

int MissionHandlerKillZombieByDrone::LifetimeKills() const {
    return SaveData().DroneKillCount;
}

std::string MissionHandlerKillZombieByTrap::GetDescription() const {
    return GetString("ui_mission_kill_x_with_traps", m_goal);
}

bool MissionHandlerKillZombieByTrap::Counts(const ZombieInfo&, const IZombieKiller* killer) const {
    return dynamic_cast<const Trap*>(killer);
}

int MissionHandlerKillZombieByTrap::LifetimeKills() const {
    return SaveData().TrapKillCount;
}

std::string MissionHandlerKillZombieInArena::GetDescription() const {
    return GetString("ui_mission_kill_x_in_arena", m_goal);
}

bool MissionHandlerKillZombieInArena::Counts(const ZombieInfo&, const IZombieKiller*) const {
    // Judged by the level being played, so it doesn't matter who made the kill.
    return Get<LevelLogic>()->IsCurrentLevelBonus();
}

int MissionHandlerKillZombieInArena::LifetimeKills() const {
    return SaveData().ArenaKillCount;
}

std::string MissionHandlerKillZombieWeapon::GetDescription() const {
    return GetString("ui_mission_kill_x_with_weapon", m_goal, NameOf(m_weaponType));
}

bool MissionHandlerKillZombieWeapon::CanStartQuest() const {
    // The lookup throws if the save has no record for this weapon, so a weapon named in a mission
    // needs one.
    return SaveData().AllWeaponData.at(m_weaponType).Unlocked;
}

bool MissionHandlerKillZombieWeapon::Counts(const ZombieInfo&, const IZombieKiller* killer) const {
    // Both must hold: a drone's kill while the weapon is held doesn't count, nor does the player's
    // kill with another one. The weapon is read when the event arrives.
    return SaveData().CurrentWeapon == m_weaponType && dynamic_cast<const PlayerController*>(killer);
}

int MissionHandlerKillZombieWeapon::LifetimeKills() const {
    return SaveData().AllWeaponData.at(m_weaponType).KillCount;
}

}  // namespace game
