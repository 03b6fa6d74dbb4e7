#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/combat/crowd/ZombieRef.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace game {

/// Whoever holds a weapon and tells it when to fire. Implemented by components.
class IWeaponWielder {
public:
    virtual engine::Vec3 GetPosition() const = 0;
    virtual engine::Quat GetRotation() const = 0;
    virtual engine::Ref<engine::Animator> GetAnimator() const = 0;
    /// What a weapon puts its effects under.
    virtual engine::Ref<engine::Object> GetAnchor() const = 0;
    /// Shots a second, before the weapon's own factor.
    virtual float GetFireRate() const = 0;
    /// The next zombie to strike, or none.
    virtual ZombieRef GetNextTarget() const = 0;

protected:
    ~IWeaponWielder() = default;
};

}  // namespace game
