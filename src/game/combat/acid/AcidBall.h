#pragma once

#include "engine/assets/EventList.h"
#include "engine/scene/Object.h"

namespace game {

class ZombieInfo;

/// A pooled gob of acid that flies a raised curve to a marked spot, and leaves a puddle there.
class AcidBall : public engine::Component {
public:
    void Setup(engine::Ref<ZombieInfo> instigator, engine::Vec3 start, engine::Vec3 end);
    engine::Ref<ZombieInfo> Instigator() const { return m_instigator; }
    engine::Vec3 LandingPoint() const { return m_end; }

private:
    void Update() override;
    void Land();

    engine::Ref<engine::Object> m_targetIcon;
    /// For the look: the ball outlives its landing, but should not be seen to.
    engine::EventList m_onLaunched, m_onLanded;

    engine::Ref<ZombieInfo> m_instigator;
    engine::Vec3 m_start{0}, m_bezier{0}, m_end{0};
    float m_lifeTime = 0;
    float m_arrivalTime = 0;
    bool m_reachedTarget = false;

    DESCRIBE(AcidBall, (), m_targetIcon, m_onLaunched, m_onLanded)
};

}  // namespace game
