#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

/// What the two kinds of section unlocker do alike to the price that they show on the floor.
namespace game::FloorDisplay {

/// Upright as the camera sees it, however its parents are turned.
inline void LayFlat(engine::Object& display) {
    display.SetRotation(engine::Euler(90, 0, 0));
}

inline engine::Tween ShrinkAway(engine::Object& object) {
    constexpr float kSeconds = 0.4f;
    return engine::Tweens::Scale(object, 0, kSeconds).Ease(engine::EasingType::BACK_IN);
}

}  // namespace game::FloorDisplay
