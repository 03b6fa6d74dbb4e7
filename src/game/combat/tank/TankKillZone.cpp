/*
 * Kills zombies by contact with the moving tank. Enter and stay events take the same path: a speed
 * and layer gate, a loss of speed, the lookup of the zombie, then the effect, the shake, the
 * lethal hit and the ragdoll.
 */
#include "game/combat/tank/TankKillZone.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/combat/ragdolls/Ragdoll.h"
#include "game/combat/tank/Tank.h"
#include "game/world/hub/LayerHelper.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSlowestKillingSpeed = 0.01f;
constexpr float kSpeedLostPerZombie = 0.1f;  // of the top speed
constexpr float kImpactTrauma = 1;
constexpr float kImpactImpulse = 10;

}  // namespace

void TankKillZone::Awake() {
    m_playerMovement = Owner().GetComponentInParent<PlayerMovement>();
}

void TankKillZone::OnTriggerEnter(Collider& other) {
    if (m_playerMovement->Speed() <= kSlowestKillingSpeed || !LayerHelper::IsZombieLayer(other.Owner().Layer())) return;
    m_playerMovement->SlowDown(kSpeedLostPerZombie);
    ZombieInfo* zombie = VeskLib::Get<CrowdController>()->Find(other);
    // Stay events repeat while contact lasts, so a zombie that is already dead must stop here, or
    // it would leave another ragdoll.
    if (!ZombieInfo::IsAlive(zombie)) return;

    m_impactFX->Play();
    m_cameraShakeProfile->AddTrauma(kImpactTrauma);
    // One more than full health kills at any health left.
    zombie->Hurt(zombie->MaxHealth + 1, m_tank);
    Ragdoll::Spawn(*zombie).ApplyImpulse(Owner().Forward() * kImpactImpulse);
}

}  // namespace game
