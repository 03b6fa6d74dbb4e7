#include "game/combat/weapons/thrown/ThrowableDynamite.h"

#include "game/Shortcuts.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/projectiles/BulletProvider.h"

namespace game {

using namespace engine;

void ThrowableDynamite::SetupBullet() {
    constexpr float kExplosionRadius = 3;
    // At a high fire rate the clip comes round again while this weapon is shrinking away.
    if (LastBullet || (!m_overrideTargetPosition && !m_currentTarget)) return;
    Shortcuts::Get<PlayerController>()->SwitchToWeapon(Shortcuts::SaveData().LastEquippedUnlockedWeapon);

    const Vec3 target = m_overrideTargetPosition ? *m_overrideTargetPosition : m_currentTarget->Position();
    LastBullet = &Provider().ProvideBullet<BellExplosiveBullet>(Position(), Owner().Rotation());
    LastBullet->Launch(MakeBulletInfo(m_currentBaseDamage), target, m_projectileSpeed, kExplosionRadius);
}

}  // namespace game
