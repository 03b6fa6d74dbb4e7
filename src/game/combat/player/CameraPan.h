#pragma once

#include "engine/base/RunLocal.h"

namespace game {

/// The switch by which the debug overlay's camera page borrows the finger.
struct CameraPan {
    /// While it is set, the player neither steers, fires nor turns.
    inline static engine::RunLocal<bool> ShouldPan;
};

}  // namespace game
