#pragma once

#include <string>

#include "engine/assets/Node.h"

namespace playtest {

class Session;

/// A fingerprint of the running game: its time, its random generator, the name and place of every active object, the
/// save, and everyone's health. Two sessions that have diverged all but certainly differ in it.
std::string StateHash();

/// What the script command `state` prints.
engine::Node DescribeState(Session& session);

/// The last line of every playtest command; `failure` is empty when all went well. It quits the game, so that errors
/// on the way out are counted. `session` is null when the game could not even start.
engine::Node Conclude(Session* session, const std::string& failure);

}  // namespace playtest
