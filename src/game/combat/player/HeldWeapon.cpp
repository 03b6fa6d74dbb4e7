/*
 * Equips a figure: the weapon's template decides the animator's controller and the hand, and the
 * clone placed there is passed to GrowWeapon. Both functions need a registered WeaponManager.
 */
#include "game/combat/player/HeldWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/weapons/WeaponManager.h"

namespace game {

using namespace engine;
using VeskLib::Get;

namespace {
constexpr float kGrowSeconds = 0.3f;
}

WeaponBase& PutWeaponInHand(WeaponType type, const WeaponBearer& bearer) {
    const WeaponBase& source = Get<WeaponManager>()->GetWeaponTemplate(type);
    bearer.animator.SetController(Get<WeaponManager>()->GetAnimatorFor(source.AnimationType()));
    WeaponBase& weapon = Instantiate(source, source.Hand() == WeaponHand::RIGHT ? &bearer.rightHand : &bearer.leftHand);
    GrowWeapon(weapon);
    return weapon;
}

void GrowWeapon(WeaponBase& weapon) {
    // The size comes from the template because a weapon that is still growing has a smaller scale
    // of its own.
    const Vec3 size = Get<WeaponManager>()->GetWeaponTemplate(weapon.GetWeaponType()).Owner().LocalScale();
    // An earlier growth would otherwise compete for the same scale.
    KillTweens(&weapon.Owner());
    Tweens::Scale(weapon.Owner(), size, kGrowSeconds).From(kZero).Ease(EasingType::BACK_OUT).RealTime();
}

}  // namespace game
