#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Model;
class ModelAsset;
class RigidBody;
}  // namespace engine

namespace game {

class ZombieInfo;

/// A dead zombie's pooled body: it falls, lies for as long as its way of dying allows, dissolves and returns.
class Ragdoll : public engine::Component {
public:
    enum class RagdollMaterial { DEFAULT, FIRE, LIGHTNING, LASER, LIGHTSABER };
    BOOST_DESCRIBE_NESTED_ENUM(RagdollMaterial, DEFAULT, FIRE, LIGHTNING, LASER, LIGHTSABER)

    /// Takes one from the pool to where the zombie stands, or died, and initialises it.
    static Ragdoll& Spawn(const ZombieInfo& zombie, RagdollMaterial material = RagdollMaterial::DEFAULT);

    /// The same, and throws it up and away from a blast. `reach` multiplies the sideways part of the throw.
    static void Fling(const ZombieInfo& zombie, engine::Vec3 blastPoint, float reach = 1);

    /// Takes the zombie's shape and size. Throws std::out_of_range for an unknown material.
    void InitRagdoll(const ZombieInfo& zombie, RagdollMaterial material);
    /// Each part gets the whole of it.
    void ApplyImpulse(engine::Vec3 impulse);
    void ApplyTorque(engine::Vec3 torque);
    /// The torque of a blast: from -2 to 2 about each axis.
    void ApplyRandomTorque();
    /// Starts dissolving now, unless it has begun.
    void ForceDespawn();
    bool IsDissolving() const;

private:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void ReturnToPool();

    std::vector<engine::Ref<engine::RigidBody>> m_bodies;
    engine::Ref<engine::Model> m_meshRenderer;
    engine::Ref<engine::Animator> m_animator;
    /// Indexed by `EZombieType`.
    std::vector<engine::Ref<engine::ModelAsset>> m_models;
    float m_spawnTime = 0;
    float m_despawnTime = 0;  ///< When it starts to dissolve.
    float m_dissolveTime = 1;

    DESCRIBE(Ragdoll, (), m_meshRenderer, m_animator, m_models)
};

}  // namespace game
