#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Barricade;

/// A pooled helper that pops up, flies to one barricade, repairs it and shrinks out of sight.
class RepairDrone : public engine::Component {
public:
    void Setup(Barricade& barricade);
    float PreferredHeight() const { return m_preferredHeight; }

private:
    void Awake() override;
    void OnEnable() override { m_canMove = false; }
    void Update() override;
    void Arrive();

    float m_preferredHeight = 2;
    float m_rotationSpeed = 10;
    float m_speed = 10;
    engine::Ref<engine::Object> m_visual;
    engine::Ref<engine::ParticleSystem> m_appearFX;
    engine::Ref<engine::ParticleSystem> m_repairFX;
    bool m_isIdle = false;  // an ornament that only hovers

    engine::Ref<Barricade> m_targetBarricade;
    engine::Vec3 m_currentTarget{0};
    engine::Vec3 m_velocity{0};
    engine::Vec3 m_visualBaseScale{1};
    bool m_canMove = false;

    DESCRIBE(RepairDrone, (), m_preferredHeight, m_rotationSpeed, m_speed, m_visual, m_appearFX, m_repairFX, m_isIdle)
};

}  // namespace game
