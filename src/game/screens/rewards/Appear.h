#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace game {

inline constexpr float kAppearSeconds = 0.3f;

/// Shows a piece of a screen, growing from nothing on real time. It ends whatever tween the piece had.
inline engine::Tween Appear(engine::Object& piece, engine::Vec3 scale = engine::kOne) {
    engine::KillTweens(&piece);
    piece.SetLocalScale(engine::kZero);
    piece.SetActive(true);
    return engine::Tweens::Scale(piece, scale, kAppearSeconds).RealTime();
}

/// Shrinks it to nothing, then hides it at its full size.
inline engine::Tween Disappear(engine::Object& piece) {
    engine::KillTweens(&piece);
    return engine::Tweens::Scale(piece, 0, kAppearSeconds).RealTime().OnComplete([&piece] {
        piece.SetActive(false);
        piece.SetLocalScale(engine::kOne);
    });
}

}  // namespace game
