/*
 * Takes a pooled corpse from its spawn to its return. InitRagdoll resets what the last use left,
 * FixedUpdate puts the bodies to sleep once they lie still, and Update dissolves the mesh and
 * gives the ragdoll back. The switch from lying to dissolving is m_despawnTime, which InitRagdoll
 * sets and ForceDespawn can bring forward. OnEnable and OnDisable keep the list of RagdollManager
 * in step.
 */
#include "game/combat/ragdolls/Ragdoll.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Model.h"
#include "framework/core/pools/MasterPool.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/combat/ragdolls/RagdollManager.h"
#include "game/world/hub/MasterPoolReference.h"
#include "game/world/worlds/WorldManager.h"

namespace game {
namespace {

using namespace engine;
using Shortcuts::Get;

/// By `RagdollMaterial`.
constexpr std::array kDissolveSeconds{1.0f, 1.5f, 0.5f, 1.2f, 1.2f};
constexpr int kSolverIterations = 4;
constexpr float kMaxAngularSpeed = 10000;

/// A body that has had time to fall, and whose parts are all this low and this slow, has come to rest.
constexpr float kFallSeconds = 0.9f;
constexpr float kLyingHeight = 0.7f;
constexpr float kRestSpeed = 0.9f;

}  // namespace

Ragdoll& Ragdoll::Spawn(const ZombieInfo& zombie, RagdollMaterial material) {
    Ragdoll& ragdoll = VeskLib::MasterPool::SpawnObject(*Get<MasterPoolReference>()->ZombieRagdoll, zombie.Position(),
                                                        zombie.Rotation());
    ragdoll.InitRagdoll(zombie, material);
    return ragdoll;
}

void Ragdoll::Fling(const ZombieInfo& zombie, Vec3 blastPoint, float reach) {
    constexpr float kStrength = 3;
    constexpr float kJitter = 0.1f;
    // Each sideways axis draws its own factor within 0.1 of `reach`: at a reach of 1, an offset of
    // 2 becomes 1.8 to 2.2. The push therefore grows with the distance from the blast.
    const auto sideways = [reach](float offset) { return offset * Random().Range(reach - kJitter, reach + kJitter); };
    const Vec3 away = zombie.Position() - blastPoint;
    const Vec3 push{sideways(away.x), Random().Range(2.5f, 3.0f), sideways(away.z)};
    Ragdoll& ragdoll = Spawn(zombie);
    ragdoll.ApplyImpulse(push * kStrength);
    ragdoll.ApplyRandomTorque();
}

void Ragdoll::Awake() {
    m_bodies = Owner().GetComponentsInChildren<RigidBody>(Search::IncludeInactive);
    for (RigidBody* body : m_bodies) {
        body->SetSolverIterations(kSolverIterations);
        body->SetMaxAngularSpeed(kMaxAngularSpeed);
    }
    m_animator->SetEnabled(false);

    const auto returnIfOut = [this](Ref<WorldLevel>) {
        // The listener stays registered while the ragdoll waits in the pool, so only one that is
        // in use may be returned.
        if (IsActiveAndEnabled()) ReturnToPool();
    };
    if (const auto worlds = Get<WorldManager>()) worlds->OnLoadNewWorld.Add({this, returnIfOut});
}

void Ragdoll::OnEnable() {
    if (const auto manager = Get<RagdollManager>()) manager->RegisterRagdoll(*this);
}

void Ragdoll::OnDisable() {
    if (const auto manager = Get<RagdollManager>()) manager->UnregisterRagdoll(*this);
}

void Ragdoll::InitRagdoll(const ZombieInfo& zombie, RagdollMaterial material) {
    // A pooled body may still have the speed of its last fall, which would add to the new impulse.
    for (RigidBody* body : m_bodies) body->SetVelocity(kZero);
    m_animator->Advance(0);

    const auto way = static_cast<std::size_t>(material);
    if (way >= kDissolveSeconds.size()) throw std::out_of_range("material");
    m_dissolveTime = kDissolveSeconds[way];
    // Only DEFAULT lies for a while; the others start to dissolve at once. With a lifetime of 10
    // seconds, a DEFAULT body spawned at 50 dissolves from 60 to 61, and a FIRE one from 50 to
    // 51.5.
    m_spawnTime = m_despawnTime = Time::Now();
    if (material == RagdollMaterial::DEFAULT) m_despawnTime += Shortcuts::GameParameters().RagdollLifetime;

    m_meshRenderer->SetAsset(m_models.at(static_cast<std::size_t>(zombie.ZombieType)));
    m_meshRenderer->SetMaterial(Get<RagdollManager>()->RagdollMaterials().at(way));
    m_meshRenderer->dissolve = 0;
    Owner().SetLocalScale(zombie.Scale());
}

void Ragdoll::ApplyImpulse(Vec3 impulse) {
    for (RigidBody* body : m_bodies) body->AddForce(impulse, ForceMode::Impulse);
}

void Ragdoll::ApplyTorque(Vec3 torque) {
    for (RigidBody* body : m_bodies) body->AddTorque(torque, ForceMode::Impulse);
}

void Ragdoll::ApplyRandomTorque() {
    const auto draw = [] { return Random().Range(-2.0f, 2.0f); };
    ApplyTorque(Vec3{draw(), draw(), draw()});
}

void Ragdoll::ForceDespawn() {
    // The earlier of the two times, since a body that is already dissolving would otherwise turn
    // whole again; RagdollManager may call this every frame.
    m_despawnTime = std::min(m_despawnTime, Time::Now());
}

bool Ragdoll::IsDissolving() const {
    return Time::Now() >= m_despawnTime;
}

void Ragdoll::FixedUpdate() {
    // Left alone, jointed bodies creep for seconds, and cost as much as in flight.
    const float lyingHeight = kLyingHeight * Owner().LocalScale().y;
    // The height is measured from world zero, not from the ground beneath, and the limit grows
    // with the body's scale: at a scale of 2 it is 1.4.
    const auto rests = [lyingHeight](const RigidBody* body) {
        return SqrLength(body->Velocity()) < kRestSpeed * kRestSpeed && body->Position().y < lyingHeight;
    };
    // A body just spawned may be low and slow before its impulse has carried it off, so the first
    // 0.9 seconds are exempt. A single part that is still high or fast keeps them all awake.
    if (Time::Now() < m_spawnTime + kFallSeconds || !std::all_of(m_bodies.begin(), m_bodies.end(), rests)) return;
    for (RigidBody* body : m_bodies) body->Sleep();
}

void Ragdoll::Update() {
    if (!IsDissolving()) return;
    const float share = (Time::Now() - m_despawnTime) / m_dissolveTime;
    m_meshRenderer->dissolve = Clamp01(share);
    if (share > 1) ReturnToPool();
}

void Ragdoll::ReturnToPool() {
    VeskLib::MasterPool::ReturnObject(*Get<MasterPoolReference>()->ZombieRagdoll, *this);
}

}  // namespace game
