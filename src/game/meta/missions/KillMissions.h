/*
 * Declares the kill missions as one base that listens and subclasses that filter. A subclass gives
 * a test for a single kill and a lifetime total; the two should describe the same kills, or an
 * achievement's live count would part from what it loads at the next start. A subclass with a
 * setting holds it as a field and lists it in DESCRIBE along with the base.
 */
#pragma once

#include "game/combat/crowd/ZombieType.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/meta/missions/MissionHandler.h"

namespace game {

// Used here only by reference and pointer, so the full types are needed just in the source file.
class IZombieKiller;
class ZombieInfo;

/// Counts the kills that its kind accepts.
class KillMissionHandler : public MissionHandler {
public:
    void StartTracking() override;
    void StopTracking() override;
    // Overwrites the progress instead of adding to it, so loading twice doesn't count kills twice.
    // AchievementManager calls it and MissionManager doesn't, so a mission counts from its own
    // record.
    void LoadFromGlobalData() override { SetProgress(LifetimeKills()); }

private:
    /// The killer may be none.
    virtual bool Counts(const ZombieInfo& zombie, const IZombieKiller* killer) const = 0;
    virtual int LifetimeKills() const = 0;
    void OnKill(ZombieInfo& zombie, IZombieKiller* killer);

    DESCRIBE(KillMissionHandler, (MissionHandler))
};

class MissionHandlerKillZombie : public KillMissionHandler {
    std::string GetDescription() const override;
    // Accepts a kill with no killer too.
    bool Counts(const ZombieInfo&, const IZombieKiller*) const override { return true; }
    int LifetimeKills() const override;

    DESCRIBE(MissionHandlerKillZombie, (KillMissionHandler))
};

class MissionHandlerKillSpecificZombie : public KillMissionHandler {
    std::string GetDescription() const override;
    bool Counts(const ZombieInfo& zombie, const IZombieKiller*) const override;
    int LifetimeKills() const override;

    EZombieType m_zombieType = EZombieType::NORMAL;

    DESCRIBE(MissionHandlerKillSpecificZombie, (KillMissionHandler), m_zombieType)
};

// Goes by the killer's class, so the zombie's type plays no part.
class MissionHandlerKillZombieByDrone : public KillMissionHandler {
    std::string GetDescription() const override;
    bool Counts(const ZombieInfo&, const IZombieKiller* killer) const override;
    int LifetimeKills() const override;

    DESCRIBE(MissionHandlerKillZombieByDrone, (KillMissionHandler))
};

class MissionHandlerKillZombieByTrap : public KillMissionHandler {
    std::string GetDescription() const override;
    bool Counts(const ZombieInfo&, const IZombieKiller* killer) const override;
    int LifetimeKills() const override;

    DESCRIBE(MissionHandlerKillZombieByTrap, (KillMissionHandler))
};

class MissionHandlerKillZombieInArena : public KillMissionHandler {
    std::string GetDescription() const override;
    bool Counts(const ZombieInfo&, const IZombieKiller*) const override;
    int LifetimeKills() const override;

    DESCRIBE(MissionHandlerKillZombieInArena, (KillMissionHandler))
};

/// The player's own kills while holding one weapon.
class MissionHandlerKillZombieWeapon : public KillMissionHandler {
    std::string GetDescription() const override;
    bool CanStartQuest() const override;
    bool Counts(const ZombieInfo&, const IZombieKiller* killer) const override;
    int LifetimeKills() const override;

    WeaponType m_weaponType = WeaponType::RIFLE;

    DESCRIBE(MissionHandlerKillZombieWeapon, (KillMissionHandler), m_weaponType)
};

}  // namespace game
