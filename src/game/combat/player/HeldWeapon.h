#pragma once

#include "game/combat/weapons/WeaponBase.h"

namespace game {

/// A figure that can hold a weapon.
struct WeaponBearer {
    engine::Animator& animator;
    engine::Object& leftHand;
    engine::Object& rightHand;
};

/// Clones a weapon into the hand that it asks for, lets it grow there, and has the figure take its pose.
WeaponBase& PutWeaponInHand(WeaponType type, const WeaponBearer& bearer);
/// From nothing to the size of its template, on real time.
void GrowWeapon(WeaponBase& weapon);

}  // namespace game
