#pragma once

namespace game {

class ZombieInfo;

/// Whoever can be credited with a kill. Implementers are `engine::Tracked`, so `engine::Ref<IZombieKiller>` holds one.
class IZombieKiller {
public:
    virtual ~IZombieKiller() = default;

    /// Once for each counted kill, while the zombie is still in the crowd.
    virtual void OnKillZombie(ZombieInfo& info) = 0;
};

}  // namespace game
