/*
 * Finds the widest fan of ground in front of a barricade that no room blocks. It tries the spreads
 * from wide to narrow, probing points row by row, and reports the blocking room if even the
 * straight way fails.
 */
#include "game/world/plan/Approach.h"

#include <fmt/format.h>

namespace game {
using namespace engine;

namespace {

/// Just out of sight of a player at the barricade. The camera sees much farther up the screen than elsewhere.
constexpr float kNorthernLength = 17;
constexpr float kLength = 12;
constexpr float kSpreads[] = {26, 13, 0};  // degrees
constexpr float kRoomToPass = 1;

const RoomGrid::Room* FindObstacle(const RoomGrid& grid, const RoomGrid::Edge& barricade, const Approach& approach) {
    const Vec2 out = barricade.Outwards();
    const Vec2 across{out.y, -out.x};
    for (float distance = 1; distance <= approach.length + kRoomToPass; ++distance) {
        // At distance 6 of 12 with 26 degrees, half the width is 1.35, and the margin makes it
        // 2.35 to either side.
        const float reach = approach.Width() / 2 * distance / approach.length + kRoomToPass;
        for (const float sideways : {-reach, 0.0f, reach}) {
            const Vec2 place = barricade.middle + out * distance + across * sideways;
            if (const RoomGrid::Room* room = grid.Obstacle(barricade, place)) return room;
        }
    }
    return nullptr;
}

}  // namespace

Approach Approach::Of(const RoomGrid& grid, const RoomGrid::Room& room, const RoomGrid::Edge& barricade) {
    const RoomGrid::Room* obstacle = nullptr;
    for (const float degrees : kSpreads) {
        const Approach approach{barricade.side == Side::north ? kNorthernLength : kLength, degrees};
        obstacle = FindObstacle(grid, barricade, approach);
        if (!obstacle) return approach;
    }
    // `obstacle` is now what stands in the straight way, the last one tried; `Fail` throws, so
    // nothing is returned.
    room.text->At("barricades")
        .Fail(fmt::format("{} blocks the way from the {}", obstacle->name, EnumName(barricade.side)));
}

float Approach::Width() const {
    // The chord between the fan's two far corners: a length of 12 at 26 degrees gives 2 * 12 *
    // sin(13 degrees), about 5.4.
    return 2 * length * std::sin(degrees / 2 * kDegToRad);
}

}  // namespace game
