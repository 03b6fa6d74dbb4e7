#pragma once

#include "game/combat/weapons/streams/FlameThrower.h"

namespace game {

/// The drone's freezer: what is in its cone is slowed instead of hurt.
class FreezeThrower : public FlameThrower {
public:
    void ApplyDroneLevelStats(int level) override;

private:
    void ActionOnZombie(float baseDamage, ZombieInfo& zombie) override;

    float m_freezePercentage = 0;  // 0 to 1

    DESCRIBE(FreezeThrower, (FlameThrower), m_freezePercentage)
};

}  // namespace game
