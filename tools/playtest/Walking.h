#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace playtest {

class Session;

/// A place on the ground is (x, z).
inline engine::Vec2 OnGround(engine::Vec3 position) {
    return {position.x, position.z};
}
engine::Vec2 PlayerPlace();

/// Where a touch would take hold of the joystick. None while the screen is covered.
std::optional<engine::Vec2> FreeSpot();

/// One frame of pushing the held joystick along `way`, which is in metres: gently when it is short.
void PushTowards(Session& session, engine::Vec2 way);

/// Walks the player in a straight line to a place on the ground (x, z), by the joystick, and lets go there. Throws
/// Failure when no touch reaches the joystick, and when the player stops getting nearer.
void WalkTo(Session& session, engine::Vec2 place);

}  // namespace playtest
