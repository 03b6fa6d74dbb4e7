#pragma once

#include "engine/base/Ref.h"

namespace game {

class ZombieInfo;

/// Reads as empty some seconds after the zombie has left the crowd; see `ZombieInfo::IsAlive`.
using ZombieRef = engine::Ref<ZombieInfo>;

}  // namespace game
