/*
 * Creates, swaps and destroys the projectile pool of a weapon.
 */
#include "game/combat/projectiles/BulletProvider.h"

#include "framework/core/pools/MasterPool.h"
#include "framework/core/registry/ApplicationHelper.h"

namespace game {

using VeskLib::MasterPool;

void BulletProvider::SetGolden(bool golden) {
    if (!m_goldBulletTemplate || golden == m_isGolden) return;
    // CurrentTemplate depends on m_isGolden, so the old pool must go before the flag changes and
    // the new one is registered after it.
    MasterPool::DestroyPool(CurrentTemplate());
    m_isGolden = golden;
    RegisterPool();
}

void BulletProvider::OnDestroy() {
    if (m_keepPoolOnDestroy || VeskLib::ApplicationHelper::IsQuitting()) return;
    MasterPool::DestroyPool(CurrentTemplate(), true);
}

void BulletProvider::RegisterPool() {
    MasterPool::RegisterObject(CurrentTemplate(), false, m_poolSize);
}

}  // namespace game
