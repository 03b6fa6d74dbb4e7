/*
 * Turns the meetings that the asset lists by layer name into one bit mask per layer. OnLoaded
 * builds that matrix from the two name maps, and Meets then answers from it alone.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"

namespace engine {

const PhysicsSettings& PhysicsSettings::Current() {
    return *Content::Load<PhysicsSettings>("settings/PhysicsSettings");
}

int PhysicsSettings::Layer(const std::string& name) const {
    const auto found = m_layers.find(name);
    return found == m_layers.end() ? -1 : found->second;
}

void PhysicsSettings::OnLoaded() {
    const auto known = [this](const std::string& name) {
        const int layer = Layer(name);
        if (layer < 0 || layer >= LayerMask::kLayers) {
            throw ContentError(fmt::format("{}: m_meetings: \"{}\" is not a layer from 0 to 31", Path(), name));
        }
        return layer;
    };
    for (const auto& [name, others] : m_meetings) {
        for (const std::string& other : others) {
            // Both directions are set, so one entry is enough: if layer 2 lists layer 5, row 5
            // gains layer 2 as well.
            m_matrix[known(name)].bits |= LayerMask::Of(known(other)).bits;
            m_matrix[known(other)].bits |= LayerMask::Of(known(name)).bits;
        }
    }
}

}  // namespace engine
