/*
 * Maps a weapon type to its four parameters in the one large game parameter list. The result holds
 * references into that list, so it reads the parameters themselves and has no values of its own.
 */
#include "game/combat/weapons/WeaponParameters.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/parameters/GameParameterList.h"

namespace game {

WeaponParameters WeaponParameters::Of(WeaponType weaponType) {
    const auto& p = VeskLib::GameParameters();
// WEAPON(UZI, Uzi) becomes the case for WeaponType::UZI and returns p.UziDamageUpgradePercentage,
// p.UziFireRateUpgradePercentage, p.UziUpgradeCost and p.UziGoldCost. The braces fill
// WeaponParameters by position, so the order here must follow its fields: the first two share a
// type and would swap without an error.
#define WEAPON(Type, Name)                                                                                            \
    case WeaponType::Type:                                                                                            \
        return {                                                                                                      \
            p.Name##DamageUpgradePercentage, p.Name##FireRateUpgradePercentage, p.Name##UpgradeCost, p.Name##GoldCost \
        }

    switch (weaponType) {
        WEAPON(RIFLE, Rifle);
        WEAPON(SHOTGUN, Shotgun);
        WEAPON(ROCKET_LAUNCHER, RocketLauncher);
        WEAPON(DESERT_EAGLE, DesertEagle);
        WEAPON(UZI, Uzi);
        WEAPON(KATANA, Katana);
        WEAPON(FLAME_THROWER, FlameThrower);
        WEAPON(SHURIKEN, Shuriken);
        WEAPON(QUAD_ROCKET_LAUNCHER, QuadRocketLauncher);
        WEAPON(CROSSBOW, Crossbow);
        WEAPON(LASERGUN, Lasergun);
        WEAPON(LIGHT_SABER, LightSaber);
        WEAPON(THUNDER_HAMMER, ThunderHammer);
        WEAPON(MINIGUN, Minigun);
        WEAPON(GRENADE_LAUNCHER, GrenadeLauncher);
        WEAPON(DYNAMITE, Dynamite);
    }
#undef WEAPON
    // Every enumerator returns above, so only a value cast from some other integer gets here.
    throw std::out_of_range(fmt::format("weaponType {} is no weapon", static_cast<int>(weaponType)));
}

}  // namespace game
