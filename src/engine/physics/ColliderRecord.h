#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Component;
class RigidBody;
class TriggerListener;

/// Which part of the physics world looks after a collider.
enum class ColliderRole {
    Absent,   ///< switched off, or on a kinematic body that doesn't collide
    Fresh,    ///< switched on or changed since the last step, which is when it gets one of the roles below
    Scenery,  ///< solid, without a body
    Driven,   ///< solid and moved by code: a kinematic body or a character
    Crowd,    ///< a height-locked sphere
    Free,     ///< any other dynamic body
    Trigger,
};

/// The physics world's own notes on one collider.
struct ColliderRecord {
    struct Listener {
        Ref<Component> component;
        TriggerListener* calls;
    };

    ColliderRole role = ColliderRole::Absent;
    std::uint32_t index = 0;    ///< its place in the list of its role
    RigidBody* body = nullptr;  ///< the body that moves it
    std::uint32_t session = 0;  ///< counts the times it was switched on
    std::uint32_t transformVersion = 0;
    std::uint32_t firstVisit = 0;    ///< where `TriggerVisits` last began the chain of this visitor's visits
    std::size_t componentsSeen = 0;  ///< how many the object had when `listeners` was gathered
    std::vector<Listener> listeners;
};

}  // namespace engine
