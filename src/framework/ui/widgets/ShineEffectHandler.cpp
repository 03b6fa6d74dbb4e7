/*
 * Runs an endless cycle of wait, glow, wait and bar on one cloned material that the listed
 * graphics share, so two floats on it animate them together. Init makes the clone and swaps it in,
 * Shine moves the cycle on by one frame, and Reset swaps the old materials back and rewinds to the
 * first wait. Shine calls Init itself, so a call after Reset takes the graphics over again.
 */
#include "framework/ui/widgets/ShineEffectHandler.h"

#include "engine/base/Time.h"

namespace VeskLib {
namespace {

constexpr const char* kShader = "UI/Shine";
constexpr const char* kShineBarPercent = "_ShineBarPercent";
constexpr const char* kGlowPercent = "_OverallShinePercent";
constexpr int kStepCount = 4;
constexpr float kBarSpeedFactor = 0.7f;

}  // namespace

void ShineEffectHandler::Init() {
    if (Initialized()) return;
    m_material = engine::Material::Default(kShader).Clone();
    // Dropped before the swap, so that entry i of m_originalMaterials belongs to entry i of
    // m_elementsToShine. Reset relies on that pairing, so the list must not change in between.
    std::erase_if(m_elementsToShine, [](const engine::Ref<engine::Graphic>& element) { return !element; });
    for (const engine::Ref<engine::Graphic>& element : m_elementsToShine) {
        m_originalMaterials.push_back(std::exchange(element->material, m_material.get()));
    }
}

void ShineEffectHandler::Shine() {
    Init();
    if (m_time >= 1) {
        if (m_step == ShineStep::GLOW) m_material->SetFloat(kGlowPercent, 0);
        if (m_step == ShineStep::BAR) m_material->SetFloat(kShineBarPercent, 0);
        // The enumerators follow each other in playing order, and kStepCount must match their
        // number: BAR is 3, and (3 + 1) % 4 leads back to IDLE.
        m_step = static_cast<ShineStep>((static_cast<int>(m_step) + 1) % kStepCount);
        m_time = 0;
    }
    const float seconds = engine::Time::RealDelta();
    switch (m_step) {
        case ShineStep::IDLE: m_time += seconds / m_delayBetweenLoop; break;
        case ShineStep::GLOW:
            m_material->SetFloat(kGlowPercent, m_time);
            m_time += seconds * m_glowSpeed;
            break;
        case ShineStep::BETWEEN_GLOW_BAR: m_time += seconds / m_delayBetweenShineAndBar; break;
        case ShineStep::BAR:
            m_material->SetFloat(kShineBarPercent, m_time);
            // At the default speed of 3 progress grows by 2.1 a second, so the bar takes about
            // 0.48 seconds and the glow about 0.33.
            m_time += seconds * m_barSpeed * kBarSpeedFactor;
            break;
    }
}

void ShineEffectHandler::Reset() {
    for (std::size_t i = 0; i < m_originalMaterials.size(); ++i) {
        if (m_elementsToShine[i]) m_elementsToShine[i]->material = m_originalMaterials[i];
    }
    m_originalMaterials.clear();
    m_material.reset();
    m_step = ShineStep::IDLE;
    m_time = 0;
}

}  // namespace VeskLib
