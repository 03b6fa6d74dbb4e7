#pragma once

#include <array>
#include <optional>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class MoneyFXAnchor;

/// Flies coins from the player to a build circle, as particles that carry their value in their seed.
///
/// Every coin that is emitted is handed to the callback it was emitted for: when it lands, or sooner if its particle
/// dies, another anchor is connected or the game settles its save.
class MoneyFX : public engine::Component {
public:
    static constexpr int kExecutionOrder = 1;
    using Arrival = engine::Delegate<void(unsigned)>;

    void ConnectTo(MoneyFXAnchor& anchor, Arrival onTargetReached);
    /// One particle that is worth `value` coins.
    void Emit(unsigned value);
    /// Those that are out fly on.
    void StopFX();
    /// The worth of all that are in flight.
    int CurrentSpawnedValue() const { return m_currentSpawnedValue; }
    /// How many particles were alive when they last flew.
    int LastParticleAmount() const { return m_lastParticleAmount; }
    void HandleParticleChange(int count) { m_lastParticleAmount = count; }

    struct Step {
        engine::Vec3 position;
        float sqrDistance;  ///< To the target, before the step.
    };
    static Step SmartMoveTowards(engine::Vec3 current, engine::Vec3 target, float maxDistanceDelta);

private:
    void Awake() override;
    void LateUpdate() override;

    /// Moves the particles, and answers the worth of those that are still on their way.
    int Fly();
    void Credit(int value);
    void Settle();

    engine::Ref<engine::ParticleSystem> m_system;  // by default the one on its object
    engine::EasingType m_easingType = engine::EasingType::LINEAR;
    /// The part of a particle's life over which it gathers speed.
    float m_startLifetime = 0;
    float m_endLifetime = 1;

    std::array<engine::Vec3, 16> m_randomOffsets{};
    engine::Ref<MoneyFXAnchor> m_anchorToReach;
    std::optional<Arrival> m_onTargetReached;
    int m_currentSpawnedValue = 0;
    int m_lastParticleAmount = 0;

    DESCRIBE(MoneyFX, (), m_system, m_easingType, m_startLifetime, m_endLifetime)
};

}  // namespace game
