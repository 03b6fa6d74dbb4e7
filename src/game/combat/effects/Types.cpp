/*
 * Registers the combat effect components with the given registry in a single call. TextFX.h only
 * forward-declares Text, so Text.h is included to complete the type behind the m_text that TextFX
 * describes.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Text.h"
#include "game/combat/effects/BossVFX.h"
#include "game/combat/effects/DeathFX.h"
#include "game/combat/effects/FollowPlayer.h"
#include "game/combat/effects/HelicopterSound.h"
#include "game/combat/effects/InplaceFog.h"
#include "game/combat/effects/MoneyFXAnchor.h"
#include "game/combat/effects/ParticleFloor.h"
#include "game/combat/effects/ReturnToPoolVFX.h"
#include "game/combat/effects/TextFX.h"

namespace game {

void RegisterCombatEffectTypes(engine::TypeRegistry& types) {
    types.Add<BossVFX, DeathFX, FollowPlayer, HelicopterSound, InplaceFog, MoneyFXAnchor, ParticleFloor,
              ParticleCollisionOnFloor, ReturnToPoolVFX, TextFX>();
}

}  // namespace game
