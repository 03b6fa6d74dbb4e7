#pragma once

#include <string>

#include "game/combat/crowd/ZombieType.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/world/upgrades/UpgradeType.h"

/// Translated names, in lower case, for the middle of a mission's description.
namespace game::MissionWords {

std::string NameOf(EZombieType zombie);
std::string NameOf(EUpgradeType upgrade);
std::string NameOf(WeaponType weapon);

}  // namespace game::MissionWords
