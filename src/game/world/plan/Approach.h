#pragma once

#include "game/world/plan/RoomGrid.h"

namespace game {

/// The fan of open field through which zombies come to a barricade. They appear on its far edge.
struct Approach {
    /// The widest that no room stands in. Throws a `ContentError` when even the straight way is blocked.
    static Approach Of(const RoomGrid& grid, const RoomGrid::Room& room, const RoomGrid::Edge& barricade);

    /// Of its far edge.
    float Width() const;

    float length = 0;
    float degrees = 0;
};

}  // namespace game
