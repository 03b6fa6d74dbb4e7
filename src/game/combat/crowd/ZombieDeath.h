#pragma once

namespace game {

class CrowdController;
class ZombieInfo;

/// What a zombie that has just left the crowd leaves behind: blood, glitter, or a blast that reaches others.
void OnZombieDeath(ZombieInfo& zombie, CrowdController& crowd);

}  // namespace game
