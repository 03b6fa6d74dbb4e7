#pragma once

#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/particles/ParticleSystem.h"

namespace VeskLib {
class BaseLevel;
}

namespace game {

/// A zombie's burst of blood, whose drops leave splatter where they land.
class DeathFX : public engine::Component {
public:
    /// Every one that has started.
    inline static engine::RunLocal<std::vector<engine::Ref<DeathFX>>> AllDeathFX;
    static void ClearAll();

    void Play(engine::Color color, float scale, int burstCycles, float velocityLimit);
    /// Removes the blood and the splatter.
    void Clear();
    void OnLevelUnload(engine::Ref<VeskLib::BaseLevel>) { Clear(); }

private:
    void Start() override;
    void Splatter(std::span<const engine::ParticleSystem::Collision> collisions);

    engine::Ref<engine::ParticleSystem> m_deathFX;
    engine::Ref<engine::ParticleSystem> m_splatterFX;
    engine::Ref<engine::ParticleSystem> m_deathCloudFX;
    std::string m_sound;
    engine::Generator m_random;

    DESCRIBE(DeathFX, (), m_deathFX, m_splatterFX, m_deathCloudFX, m_sound)
};

}  // namespace game
