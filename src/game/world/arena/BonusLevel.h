#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class ZombieSpawner;

/// The root of the arena. Its floor takes the look of the current world's ground.
class BonusLevel : public engine::Component {
public:
    engine::Object& SpawnTransform() const { return *m_spawnTransform; }
    std::vector<engine::Ref<ZombieSpawner>>& ZombieSpawners() { return m_zombieSpawners; }
    engine::ParticleSystem& EndLevelExplosionFx() const { return *m_endLevelExplosionFx; }

private:
    void OnEnable() override;

    engine::Ref<engine::Object> m_spawnTransform;
    std::vector<engine::Ref<ZombieSpawner>> m_zombieSpawners;
    engine::Ref<engine::ParticleSystem> m_endLevelExplosionFx;
    engine::Ref<engine::Renderer> m_groundRenderer;

    DESCRIBE(BonusLevel, (), m_spawnTransform, m_zombieSpawners, m_endLevelExplosionFx, m_groundRenderer)
};

/// Turns the water round the arena to lava in the lava world.
class BonusLevelWaterLavaSwitch : public engine::Component {
    void OnEnable() override;

    engine::Ref<engine::Material> m_waterMaterial;
    engine::Ref<engine::Material> m_lavaMaterial;

    DESCRIBE(BonusLevelWaterLavaSwitch, (), m_waterMaterial, m_lavaMaterial)
};

}  // namespace game
