#pragma once

#include "game/combat/weapons/WeaponType.h"
#include "game/meta/missions/MissionHandler.h"

namespace game {

/// Counts something that is done to one weapon, or to any. It is given only while that can still be done.
class WeaponMissionHandler : public MissionHandler {
public:
    bool CanStartQuest() const override;

protected:
    void Count(WeaponType type);
    const WeaponData& Weapon() const;

    WeaponType m_weaponType = WeaponType::RIFLE;
    bool m_anyWeapon = false;

private:
    virtual bool Qualifies(const WeaponData& weapon) const = 0;

    DESCRIBE(WeaponMissionHandler, (MissionHandler), m_weaponType, m_anyWeapon)
};

class MissionHandlerUnlockWeapon : public WeaponMissionHandler {
    void StartTracking() override;
    void StopTracking() override;
    std::string GetDescription() const override;
    void LoadFromGlobalData() override;
    bool Qualifies(const WeaponData& weapon) const override { return !weapon.Unlocked; }

    DESCRIBE(MissionHandlerUnlockWeapon, (WeaponMissionHandler))
};

/// For one weapon, it never asks for more upgrades than that has left.
class MissionHandlerUpgradeWeapon : public WeaponMissionHandler {
    void StartTracking() override;
    void StopTracking() override;
    std::string GetDescription() const override;
    bool Qualifies(const WeaponData& weapon) const override;

    DESCRIBE(MissionHandlerUpgradeWeapon, (WeaponMissionHandler))
};

}  // namespace game
