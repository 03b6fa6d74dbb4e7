#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Stands in for the start button once a world is finished, and calls the helicopter.
class NextWorldButton : public VeskLib::UIBehaviour {
public:
    void StartNextWorld();

private:
    void OnFullyShown() override;
    void OnHiding() override;

    engine::Ref<engine::ParticleSystem> m_startOutlines;

    DESCRIBE(NextWorldButton, (VeskLib::UIBehaviour), m_startOutlines, StartNextWorld)
};

}  // namespace game
