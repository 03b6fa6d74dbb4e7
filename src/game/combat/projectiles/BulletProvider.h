#pragma once

#include "game/combat/projectiles/BulletBase.h"

namespace game {

/// Hands out a weapon's projectiles, regular or golden. Providers of one template share its pool.
class BulletProvider : public engine::Component {
public:
    /// Placed and active; the caller sets it up. Throws std::bad_cast when the template is no `Bullet`.
    template <class Bullet = BulletBase>
    Bullet& ProvideBullet(engine::Vec3 position, engine::Quat rotation) {
        return dynamic_cast<Bullet&>(CurrentTemplate().Spawn(position, rotation));
    }

    /// Swaps the pool. Without a golden template the projectiles stay regular.
    void SetGolden(bool golden);

private:
    void Awake() override { RegisterPool(); }
    void OnDestroy() override;
    void RegisterPool();
    const BulletBase& CurrentTemplate() const { return m_isGolden ? *m_goldBulletTemplate : *m_bulletTemplate; }

    engine::Ref<BulletBase> m_bulletTemplate;
    engine::Ref<BulletBase> m_goldBulletTemplate;
    int m_poolSize = 0;  // instances made ahead of the first shot
    bool m_keepPoolOnDestroy = false;

    bool m_isGolden = false;

    DESCRIBE(BulletProvider, (), m_bulletTemplate, m_goldBulletTemplate, m_poolSize, m_keepPoolOnDestroy)
};

}  // namespace game
