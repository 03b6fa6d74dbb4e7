/*
 * Gives the localised, lower-case names that mission texts insert; zombies and upgrades build
 * their string key from the enum name, so NORMAL looks up ui_zombies_name_normal.
 */
#include "game/meta/missions/MissionWords.h"

#include "engine/base/Strings.h"
#include "framework/core/registry/Singleton.h"
#include "framework/ui/localisation/I18n.h"
#include "game/combat/weapons/WeaponManager.h"

namespace game::MissionWords {

using engine::EnumName;
using engine::ToLower;
using VeskLib::I18n::GetString;

std::string NameOf(EZombieType zombie) {
    return ToLower(GetString("ui_zombies_name_" + ToLower(EnumName(zombie))));
}

std::string NameOf(EUpgradeType upgrade) {
    return ToLower(GetString("ui_upgrade_name_" + ToLower(EnumName(upgrade))));
}

std::string NameOf(WeaponType weapon) {
    // The key comes from the weapon's template, not from its enum name.
    return ToLower(GetString(VeskLib::Get<WeaponManager>()->GetWeaponTemplate(weapon).UINameKey));
}

}  // namespace game::MissionWords
