#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"

namespace VeskLib {

/// Sweeps a glow and then a bar of light over some graphics, again and again, by lending them a material of its own.
class ShineEffectHandler {
public:
    enum class ShineStep { IDLE, GLOW, BETWEEN_GLOW_BAR, BAR };

    bool Initialized() const { return m_material != nullptr; }
    void Init();
    /// One frame's step, on real time.
    void Shine();
    /// Gives the graphics their own materials back.
    void Reset();

private:
    float m_barSpeed = 3;
    float m_glowSpeed = 3;
    float m_delayBetweenShineAndBar = 0.5f;  // seconds
    float m_delayBetweenLoop = 2;
    std::vector<engine::Ref<engine::Graphic>> m_elementsToShine;

    ShineStep m_step = ShineStep::IDLE;
    float m_time = 0;  // progress of the step, from 0 to 1
    std::unique_ptr<engine::Material> m_material;
    std::vector<engine::Ref<engine::Material>> m_originalMaterials;

    DESCRIBE(ShineEffectHandler, (), m_barSpeed, m_glowSpeed, m_delayBetweenShineAndBar, m_delayBetweenLoop,
             m_elementsToShine)
};

}  // namespace VeskLib
