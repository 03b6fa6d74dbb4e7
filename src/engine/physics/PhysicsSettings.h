#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

/// Gravity, the names of the layers and which of them meet; the asset "settings/PhysicsSettings".
class PhysicsSettings : public Asset {
public:
    static const PhysicsSettings& Current();

    Vec3 Gravity() const { return m_gravity; }
    /// -1 for an unknown name.
    int Layer(const std::string& name) const;
    /// The layers that block this one, or that its triggers sense.
    LayerMask Meets(int layer) const { return m_matrix[layer & (LayerMask::kLayers - 1)]; }

    void OnLoaded() override;

private:
    Vec3 m_gravity{0, -9.81f, 0};
    std::map<std::string, int> m_layers;
    std::map<std::string, std::vector<std::string>> m_meetings;
    std::array<LayerMask, LayerMask::kLayers> m_matrix{};

    DESCRIBE(PhysicsSettings, (), m_gravity, m_layers, m_meetings)
};

}  // namespace engine
