/*
 * Declares a melee weapon that hits by projectile: the base class runs the swings, and this class
 * chooses the target, launches the wave and switches the blade's golden look.
 */
#pragma once

#include "engine/base/Color.h"
#include "game/combat/weapons/melee/MeleeWeaponBase.h"

namespace engine {
class Material;
}

namespace game {

/// An energy blade, each swing of which throws a wide wave through the crowd. Levels make the waves faster.
class LightSaber : public MeleeWeaponBase {
public:
    void OnWeaponAnimHit() override;

private:
    bool PrepareNextSwing() override;
    void ApplyLevelFormulas(int level) override;
    void SetGolden(bool golden) override;

    engine::Ref<engine::Object> m_lightArcSpawnTransform;
    // Goes into every wave as it is, since the level formula changes only the speed.
    int m_bulletPenetration = 1;
    // SetGolden gives this renderer one of the two materials below, and the trails one of the two
    // colors.
    engine::Ref<engine::Renderer> m_bladeBlurRenderer;
    engine::Ref<engine::Material> m_baseBladeBlurMaterial;
    engine::Ref<engine::Material> m_goldBladeBlurMaterial;
    engine::Ref<engine::ParticleSystem> m_lightSaberTrails;
    engine::Color m_saberTrailsBaseColor;
    engine::Color m_saberTrailsGoldColor;

    // Set by the level formula and not described below; 1 holds until a level is applied.
    float m_speedFactor = 1;

    DESCRIBE(LightSaber, (MeleeWeaponBase), m_lightArcSpawnTransform, m_bulletPenetration, m_bladeBlurRenderer,
             m_baseBladeBlurMaterial, m_goldBladeBlurMaterial, m_lightSaberTrails, m_saberTrailsBaseColor,
             m_saberTrailsGoldColor)
};

}  // namespace game
