#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ModelAsset.h"
#include "engine/scene/Component.h"

namespace engine {

/// Spends a loading screen's wait on what would otherwise stall the frame that first shows it: it draws the loaded
/// materials, figures and model pictures once, a slice of time each frame, just before the camera on its object clears
/// the screen. Real draws are needed because drivers compile a shader anew for each state that it is drawn in.
/// It changes nothing in the game, and nothing waits for it: what it doesn't get to is made on first use.
class Rehearsal : public Component {
    /// In the order of their turns.
    enum class Urgency { Fights, Materials, Pictures, Figures };

    void Awake() override;
    void Perform();
    void Plan(Asset& asset);

    /// A model with bones and an outline, and the materials that code gives such models.
    Ref<ModelAsset> figure;
    std::vector<Ref<Material>> figureMaterials;

    std::multimap<Urgency, std::function<void()>> m_steps;
    std::size_t m_assetsPlanned = 0;

    DESCRIBE(Rehearsal, (), figure, figureMaterials)
};

}  // namespace engine
