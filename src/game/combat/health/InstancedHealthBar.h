#pragma once

#include <vector>

#include "engine/base/Roster.h"
#include "engine/render/Renderer.h"

namespace engine {
class ModelAsset;
}

namespace game {

class ZombieInfo;

/// The bars of all hurt zombies, however many, in one draw on its object's layer. A singleton.
class InstancedHealthBar : public engine::Renderer {
public:
    static constexpr int kExecutionOrder = -1;

    void RegisterHealthBar(ZombieInfo& zombie) { m_registeredZombies.Add(&zombie); }
    void UnregisterHealthBar(ZombieInfo& zombie) { m_registeredZombies.Remove(&zombie); }
    std::size_t Count() const { return m_registeredZombies.Size(); }

private:
    void Awake() override;
    void LateUpdate() override;
    void Submit(engine::RenderPass& pass) override;
    engine::Material& DefaultMaterial(int) const override { return *m_healthBarMaterial; }

    engine::Ref<engine::Material> m_healthBarMaterial;
    engine::Ref<engine::ModelAsset> m_mesh;
    engine::Vec3 m_scale = engine::kOne;

    engine::Roster<ZombieInfo> m_registeredZombies;
    /// Of the bars in view; kept for their capacity.
    std::vector<engine::Mat4> m_healthBarMatrices;
    std::vector<float> m_healthProgress;

    DESCRIBE(InstancedHealthBar, (engine::Renderer), m_healthBarMaterial, m_mesh, m_scale)
};

}  // namespace game
