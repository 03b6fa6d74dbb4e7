#pragma once

#include <memory>

namespace game {

class ZombieInfo;

/// Keeps a zombie's record for as long as anything aims at it, also after the crowd has dropped it.
using ZombieRef = std::shared_ptr<ZombieInfo>;

}  // namespace game
