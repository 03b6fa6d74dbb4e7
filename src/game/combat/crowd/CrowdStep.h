#pragma once

#include "game/combat/crowd/ZombieInfo.h"

namespace game {

class CrowdController;
class PlayerController;

/// One physics step of the zombies' state machine. What is the same for all of them is read once, when it is made.
class CrowdStep {
public:
    /// Without a player the zombies walk their paths and attack barricades only.
    CrowdStep(CrowdController& crowd, const PlayerController* player);

    void Advance(ZombieInfo& zombie) const;

private:
    /// Standing still and firing at the player, again and again.
    struct RangedAttack {
        float sqrAttackRange;
        float sqrFollowRange;
        float cooldown;
        float windUp;
        int windUpClip;
        float recovery;  ///< Seconds after a shot at which the idle clip takes over.
        float idleFade;
    };

    void Run(ZombieInfo& zombie, engine::Object& object, engine::Vec3 direction) const;
    void Gloat(ZombieInfo& zombie) const;
    void Celebrate(ZombieInfo& zombie) const;
    /// Answers whether the shot is due.
    bool Aim(ZombieInfo& zombie, const RangedAttack& attack) const;

    CrowdController& m_crowd;
    bool m_isPlayerDead;
    engine::Vec3 m_playerPosition;
    RangedAttack m_spit{};
    RangedAttack m_coldBreath{};
};

}  // namespace game
