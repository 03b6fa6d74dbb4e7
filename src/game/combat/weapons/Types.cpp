/*
 * Makes the concrete weapon components known to the engine's type registry, together with the
 * manager that catalogues them and the stand that displays them. The calls group them by kind:
 * guns, streams, melee and thrown.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Reflect.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LaserBeam.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/core/utilities/Rotate.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/combat/weapons/WeaponHolder.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/combat/weapons/guns/ElectricArcWeapon.h"
#include "game/combat/weapons/guns/Minigun.h"
#include "game/combat/weapons/guns/QuadRocketLauncher.h"
#include "game/combat/weapons/guns/Rifle.h"
#include "game/combat/weapons/guns/Shotgun.h"
#include "game/combat/weapons/guns/Uzi.h"
#include "game/combat/weapons/melee/ConeSlasher.h"
#include "game/combat/weapons/melee/LightSaber.h"
#include "game/combat/weapons/melee/LightSaberBillboard.h"
#include "game/combat/weapons/streams/ContinuousLaserWeapon.h"
#include "game/combat/weapons/streams/FreezeThrower.h"
#include "game/combat/weapons/thrown/ShurikenWeapon.h"
#include "game/combat/weapons/thrown/ThrowableDynamite.h"
#include "game/combat/weapons/thrown/ThunderHammer.h"
#include "game/screens/inventory/EquipWeaponButton.h"
#include "game/screens/inventory/WeaponSlotUnlockButton.h"
#include "game/screens/inventory/WeaponStatPanel.h"
#include "game/screens/trials/TryWeaponHolderButton.h"

namespace game {

// WeaponBase and AnimatedWeapon are absent because they have pure virtual methods, so no object
// can be exactly one of them. A new concrete weapon needs its header above and its name in one of
// these calls.
void RegisterWeaponTypes(engine::TypeRegistry& types) {
    types.Add<WeaponManager, WeaponHolder>();
    // RocketLauncher and GrenadeLauncher have no include of their own here; their declarations
    // arrive through another header, as does that of FlameThrower below.
    types.Add<Rifle, Shotgun, Uzi, Minigun, ElectricArcWeapon, RocketLauncher, GrenadeLauncher, QuadRocketLauncher>();
    types.Add<FlameThrower, FreezeThrower, ContinuousLaserWeapon>();
    types.Add<ConeSlasher, LightSaber, LightSaberBillboard>();
    types.Add<ShurikenWeapon, ThunderHammer, ThrowableDynamite>();
}

}  // namespace game
