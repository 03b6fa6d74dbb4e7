#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Image;
}

namespace game {

/// Recolours the progress bar in levels whose tag contains "boss".
class LevelProgressBarColor : public VeskLib::UIBehaviour {
    void Awake() override;
    void OnShow() override;

    std::vector<engine::Ref<engine::Image>> m_images;
    engine::Color m_bossColor;
    std::vector<engine::Color> m_defaultColors;

    DESCRIBE(LevelProgressBarColor, (VeskLib::UIBehaviour), m_images, m_bossColor)
};

}  // namespace game
