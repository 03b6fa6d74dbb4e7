#pragma once

#include "engine/base/Math.h"

namespace game {

class CrowdController;
class ZombieInfo;

/// The attacks from a distance. Those that take time run on the crowd, and finish even if their zombie dies.
namespace SpecialAttacks {

/// One ball from a spitter; from its boss three lines and then a circle, in turn.
void Spit(CrowdController& crowd, ZombieInfo& zombie, engine::Vec3 playerPosition);
/// A second of cold in a cone before the zombie, which hurts the player and freezes friend and foe.
void BreatheCold(CrowdController& crowd, ZombieInfo& zombie);

}  // namespace SpecialAttacks
}  // namespace game
