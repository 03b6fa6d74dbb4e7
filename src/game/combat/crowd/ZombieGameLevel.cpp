/*
 * Tells whether the loaded level is a boss level and what share of its zombies is dead; without a
 * level the answers are false and 0.
 */
#include "game/combat/crowd/ZombieGameLevel.h"

#include "game/Shortcuts.h"
#include "game/world/level/LevelLogic.h"

namespace game {

bool ZombieGameLevel::IsCurrentLevelBoss() {
    const auto level = Shortcuts::LevelManager().CurrentLevel();
    // Matches anywhere in the tag, but in lower case only: miniboss counts, Boss doesn't.
    return level && level->LevelTag().find("boss") != std::string::npos;
}

float ZombieGameLevel::GetCompletionPercent() const {
    const auto level = Shortcuts::Get<LevelLogic>();
    if (!level || level->TotalZombies() <= 0) return 0;
    return static_cast<float>(level->KilledZombies()) / static_cast<float>(level->TotalZombies());
}

}  // namespace game
