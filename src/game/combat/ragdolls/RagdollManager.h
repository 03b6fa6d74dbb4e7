#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace game {

class Ragdoll;

/// Keeps the number of whole ragdolls down by dissolving the oldest. A singleton.
class RagdollManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -100;
    static constexpr int RAGDOLL_THRESHOLD = 18;

    void RegisterRagdoll(Ragdoll& ragdoll);
    void UnregisterRagdoll(Ragdoll& ragdoll);
    /// Oldest first.
    const std::vector<engine::Ref<Ragdoll>>& EnabledRagdolls() const { return m_enabledRagdolls; }
    /// Indexed by `Ragdoll::RagdollMaterial`.
    const std::vector<engine::Ref<engine::Material>>& RagdollMaterials() const { return m_ragdollMaterials; }

private:
    void Awake() override;
    void Update() override;

    std::vector<engine::Ref<Ragdoll>> m_enabledRagdolls;
    std::vector<engine::Ref<engine::Material>> m_ragdollMaterials;

    DESCRIBE(RagdollManager, (), m_ragdollMaterials)
};

}  // namespace game
