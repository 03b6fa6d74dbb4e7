#pragma once

#include "engine/base/Math.h"

namespace playtest {

class Session;

/// Walks the player in a straight line to a place on the ground (x, z), by the joystick, and lets go there. Throws
/// Failure when no touch reaches the joystick, and when the player stops getting nearer.
void WalkTo(Session& session, engine::Vec2 place);

}  // namespace playtest
