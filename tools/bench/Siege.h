#pragma once

#include <cstdint>
#include <functional>

namespace game {
class Barricade;
}
namespace playtest {
class Session;
}

// The test piece of the whole-game benchmarks: a level that never ends, and zombies that never get in.
namespace bench {

/// Takes a game that has just booted to the lobby of that level, past the tutorial, calling `eachFrame` on the way.
void ReachLobby(playtest::Session& session, int levelIndex, const std::function<void()>& eachFrame = {});
/// Builds every room, guard post and trap of the world.
void BuildEverything(playtest::Session& session);
/// Starts a fight in which nothing spawns by itself and nothing hurts the player or the barricades.
void BeginEndlessLevel(playtest::Session& session);
/// Fills half-circles before the barricade, from the nearest outwards, with zombies that no weapon kills.
void Besiege(game::Barricade& barricade, std::int64_t count);

}  // namespace bench
