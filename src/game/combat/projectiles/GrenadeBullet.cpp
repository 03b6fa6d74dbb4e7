/*
 * Throws a physics grenade that explodes on touching a zombie, or some time after it first touches
 * anything else. OnContact starts that countdown and Update runs it down.
 */
#include "game/combat/projectiles/GrenadeBullet.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/world/hub/LayerHelper.h"

namespace game {

using namespace engine;

void GrenadeBullet::Awake() {
    m_rigidbody = Owner().GetComponent<RigidBody>();
}

void GrenadeBullet::Launch(const ZombieInfo& target, Vec3 direction, const BulletInfo& info, float explosionRadius) {
    m_bulletInfo = info;
    m_explosionRadius = explosionRadius;
    // The grenade is pooled, so a countdown from its last flight must be cleared.
    m_timeBeforeExplode.reset();
    // The speed grows with the distance unless the flag is set: a force of 2 at 5 units gives 10.
    const float reach = m_isDistanceIndependent ? 1 : Distance(Position(), target.Position());
    m_rigidbody->SetVelocity(direction * m_propulsionForce * reach);
}

void GrenadeBullet::Update() {
    if (m_timeBeforeExplode && (*m_timeBeforeExplode -= Time::Delta()) < 0) Explode();
}

void GrenadeBullet::OnContact(const Contact& contact) {
    if (!IsActiveAndEnabled()) return;  // an earlier contact of this step has set it off
    if (LayerHelper::IsZombieLayer(contact.other->Owner().Layer())) return Explode();
    // Later bounces do not restart the countdown.
    if (!m_timeBeforeExplode) m_timeBeforeExplode = m_armDuration;
}

void GrenadeBullet::Explode() {
    // Read before the grenade goes back to its pool.
    const Vec3 position = Position();
    ReturnBullet();
    m_blast.Detonate(position, m_explosionRadius, m_bulletInfo);
}

}  // namespace game
