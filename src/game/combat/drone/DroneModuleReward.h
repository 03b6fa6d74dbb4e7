#pragma once

#include "engine/scene/Component.h"
#include "game/combat/drone/DroneModuleType.h"
#include "game/meta/rewards/IReward.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace game {

/// One card of a module, as a thing to show: it bears the module's picture on the material of its rarity.
class DroneModuleReward : public engine::Component, public IReward {
public:
    EDroneModuleType ModuleType() const { return m_moduleType; }
    engine::Ref<engine::Texture> Icon() const { return m_icon; }
    /// Grants one card.
    void ClaimReward() override;
    std::string RewardName() const override;

private:
    void Awake() override;
    void Update() override;

    EDroneModuleType m_moduleType = EDroneModuleType::RIFLE;
    engine::Ref<engine::Renderer> m_renderer;
    engine::Ref<engine::Texture> m_icon;

    DESCRIBE(DroneModuleReward, (), m_moduleType, m_renderer, m_icon)
};

}  // namespace game
