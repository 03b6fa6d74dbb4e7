#pragma once

#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace game {

class Waypoint;

/// A part of the base's interior, made of the trigger boxes on its object. Any of its waypoints can be walked to
/// from any other in a straight line. It keeps the zombies' lists of rooms up to date, with an entry for each box.
class Room : public engine::Component, public engine::TriggerListener {
public:
    static constexpr int kExecutionOrder = -1;

    /// Those of its children that take part in paths.
    const std::vector<engine::Ref<Waypoint>>& Waypoints() const { return m_waypoints; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::vector<engine::Ref<Waypoint>> m_waypoints;

    DESCRIBE(Room, ())
};

}  // namespace game
