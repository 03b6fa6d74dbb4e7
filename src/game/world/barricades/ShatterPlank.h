#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// One plank of a barricade: whole, or burst into tumbling pieces that shrink away, until it grows back.
class ShatterPlank : public engine::Component {
public:
    void Break() { Break(Position()); }
    /// The pieces fly away from `position`.
    void Break(engine::Vec3 position);
    /// Without pieces.
    void SilentBreak();
    /// Grows back after `delay` seconds, with its sound at that pitch.
    void Reset(float delay, float pitch);
    /// Until it has grown back fully.
    bool IsShattered() const { return m_isShattered; }

private:
    void HideWholePlank();

    engine::Ref<engine::Object> m_shatterContainer;  // inactive; each break bursts a copy of it
    engine::Ref<engine::Object> m_baseContainer;
    float m_explosionForce = 200;
    float m_explosionRadius = 5;
    engine::Vec3 m_explosionOffset{0};  // in the plank's own space
    bool m_useTransform = false;        // always bursts from its own position
    std::string m_plankRepairSound;

    engine::Ref<engine::Object> m_flyingPieces;
    bool m_isShattered = false;

    DESCRIBE(ShatterPlank, (), m_shatterContainer, m_baseContainer, m_explosionForce, m_explosionRadius,
             m_explosionOffset, m_useTransform, m_plankRepairSound)
};

}  // namespace game
