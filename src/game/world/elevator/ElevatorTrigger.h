#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace game {

/// The platform of the elevator above it, with the volume that starts a ride.
class ElevatorTrigger : public engine::Component, public engine::TriggerListener {
public:
    static constexpr int kExecutionOrder = -1;

    void SetTriggerEnabled(bool enabled);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    DESCRIBE(ElevatorTrigger, ())
};

}  // namespace game
