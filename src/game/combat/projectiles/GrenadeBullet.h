#pragma once

#include <optional>

#include "engine/physics/Listeners.h"
#include "game/combat/projectiles/Blast.h"
#include "game/combat/projectiles/BulletBase.h"

namespace engine {
class RigidBody;
}

namespace game {

/// A bouncing body that explodes when it touches a zombie, or a while after it first touched anything else.
class GrenadeBullet : public BulletBase, public engine::ContactListener {
public:
    void Launch(const ZombieInfo& target, engine::Vec3 direction, const BulletInfo& info, float explosionRadius);

private:
    void Awake() override;
    void Update() override;
    void OnContact(const engine::Contact& contact) override;
    void Explode();

    Blast m_blast;
    float m_armDuration = 1;      // seconds
    float m_propulsionForce = 3;  // its speed; for each unit to the target, unless independent of that
    bool m_isDistanceIndependent = false;

    engine::Ref<engine::RigidBody> m_rigidbody;
    float m_explosionRadius = 0;
    std::optional<float> m_timeBeforeExplode;  // none until it is armed

    DESCRIBE(GrenadeBullet, (BulletBase), m_blast, m_armDuration, m_propulsionForce, m_isDistanceIndependent)
};

}  // namespace game
