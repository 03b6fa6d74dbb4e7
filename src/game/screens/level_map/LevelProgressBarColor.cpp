#include "game/screens/level_map/LevelProgressBarColor.h"

#include "engine/canvas/Image.h"
#include "game/combat/crowd/ZombieGameLevel.h"

namespace game {

void LevelProgressBarColor::Awake() {
    for (const auto& image : m_images) m_defaultColors.push_back(image->color);
}

void LevelProgressBarColor::OnShow() {
    const bool isBoss = ZombieGameLevel::IsCurrentLevelBoss();
    for (std::size_t i = 0; i < m_images.size(); ++i) m_images[i]->color = isBoss ? m_bossColor : m_defaultColors[i];
}

}  // namespace game
