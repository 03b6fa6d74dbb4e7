#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"

namespace game {

/// The plane that particles land on: just above the floors, so that what they leave there shows. A singleton.
class ParticleFloor : public engine::Component {
public:
    static constexpr int kExecutionOrder = -1000;

    engine::Object& CachedTransform() const { return Owner(); }

private:
    void Awake() override { VeskLib::InitSingleton(this); }
};

/// Makes a template's particles collide with the scene's `ParticleFloor`.
class ParticleCollisionOnFloor : public engine::Component {
    void Awake() override {
        if (const auto floor = VeskLib::Get<ParticleFloor>()) {
            m_particleSystem->collisionPlanes.emplace_back(&floor->CachedTransform());
        }
    }

    engine::Ref<engine::ParticleSystem> m_particleSystem;

    DESCRIBE(ParticleCollisionOnFloor, (), m_particleSystem)
};

}  // namespace game
