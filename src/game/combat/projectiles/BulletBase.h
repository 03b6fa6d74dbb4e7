#pragma once

#include "engine/scene/Component.h"
#include "game/combat/crowd/ZombieRef.h"
#include "game/combat/projectiles/BulletInfo.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A pooled projectile: inactive in its pool, active from its hand-out until it returns itself. It needs neither its
/// weapon nor its provider to finish its flight, so the damage that it has reserved always lands.
class BulletBase : public engine::Component {
public:
    /// An instance from this template's pool, which is registered again if it was dropped.
    BulletBase& Spawn(engine::Vec3 position, engine::Quat rotation) const;

    /// These start the flight. A kind of projectile throws std::logic_error for the one that it can't follow.
    virtual void Setup(const ZombieRef& target, const BulletInfo& info);
    virtual void Setup(engine::Vec3 direction, const BulletInfo& info);

    /// Back to the pool of the template that it was made from.
    void ReturnBullet();

protected:
    const BulletBase& Template() const { return *m_template; }
    void PlayHitFX(engine::Vec3 position) const;

    BulletInfo m_bulletInfo;

private:
    engine::Ref<engine::ParticleSystem> m_hitFX;  // a template; optional
    engine::Ref<const BulletBase> m_template;

    DESCRIBE(BulletBase, (), m_hitFX)
};

}  // namespace game
