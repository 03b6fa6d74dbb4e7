#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace game {

/// Hands the dynamite to a player who enters its trigger volume, and goes.
class DynamitePickup : public engine::Component, public engine::TriggerListener {
    void OnTriggerEnter(engine::Collider& other) override;

    DESCRIBE(DynamitePickup, ())
};

}  // namespace game
