#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
}

namespace game {

/// A pooled pickup with a body. It waits a moment, lies until the player comes near, flies to the player and is
/// collected once; left lying, it expires.
class Item : public engine::Component {
public:
    engine::RigidBody& Body() const { return *m_body; }
    /// Takes it out of physics and starts its flight.
    void GoToPlayer();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// Whether its body falls and collides, or costs the physics nothing.
    void SetPhysical(bool physical);

    virtual void DestroyItem() = 0;
    virtual void CollectItemEffect() = 0;
    /// Both are squared, and measured along the ground.
    virtual float MagnetDistance() const { return -1; }
    virtual float GrabDistance() const = 0;

    /// Game times. They are "never" until the subclass sets them, each time it is enabled.
    float m_timeBeforeGrab = 0;
    float m_timeBeforeDeath = 0;

private:
    void FlyTowards(engine::Vec3 player);
    void Collect();

    engine::Ref<engine::RigidBody> m_body;
    float m_speed = 0;  // kept from one use to the next
    bool m_mustMoveToPlayer = false;
    bool m_isDestroying = false;
    bool m_collectedItem = false;

    DESCRIBE(Item, ())
};

}  // namespace game
