#pragma once

#include "debug/simulator/FightSimulator.h"

namespace debug {

/// A target that stands still and counts for nothing. When it dies the crowd drops it and deactivates its object.
class SimulationZombie : public engine::Component, public ISimulationEntity {
    void OnSimulationStart() override;
    void OnDisable() override;
};

}  // namespace debug
