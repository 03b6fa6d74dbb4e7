#pragma once

#include <string_view>

#include "engine/base/Describe.h"
#include "engine/base/Ref.h"

namespace engine {

class Animator;

/// Where one state of an animator stands. The name is empty for no state.
struct StateInfo {
    std::string_view name{};
    int layer = 0;
    /// Passes through the state so far: 1 at the end of the first, and it keeps growing.
    float normalizedTime = 0;
    float length = 0;  ///< Seconds a pass at speed 1.
};

/// Code attached to a state of a controller. Each animator has its own copy, and calls it after posing.
class StateBehaviour : public Polymorphic {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// On every later update, until the state begins to be left.
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

}  // namespace engine
