#pragma once

#include <span>

#include "game/screens/rewards/Appear.h"

namespace game {

/// Lights as many stars as the level, and answers whether any was dark before. Animated, those pop one after another.
inline bool ShowLevelStars(std::span<const engine::Ref<engine::Object>> stars, int level, bool animate) {
    constexpr float kSecondsApart = 0.2f;
    float newlyLit = 0;
    for (int index = 0; index < std::ssize(stars); ++index) {
        engine::Object& star = *stars[index];
        const bool wasLit = star.IsActiveSelf();
        star.SetActive(index < level);
        if (wasLit || index >= level) continue;
        if (animate) Appear(star).Ease(engine::EasingType::BACK_OUT).Delay(kSecondsApart * newlyLit);
        ++newlyLit;
    }
    return newlyLit > 0;
}

}  // namespace game
