#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/base/Ref.h"

namespace engine {
class Texture;
}

namespace VeskLib {

BOOST_DEFINE_ENUM_CLASS(ETransitionType, FADE, CIRCLE, MASK)

/// One covering and uncovering of the screen. The durations are real seconds.
struct ScreenTransitionDefinition {
    float DurationIn = 0;
    float DurationStay = 0;
    float DurationOut = 0;
    /// Its alpha is not used.
    engine::Color BackgroundColor{};
    /// When uncovering starts. The handler outlives scenes: let both callbacks capture handles, not plain pointers.
    std::function<void()> DisappearAction{};
    std::function<void()> OnFullyAppearedAction{};
    ETransitionType TransitionType = ETransitionType::FADE;
    /// For MASK: the darker a point of it, the sooner that point of the screen is covered.
    engine::Ref<engine::Texture> OptionalMask{};

    DESCRIBE(ScreenTransitionDefinition, (), DurationIn, DurationStay, DurationOut, BackgroundColor, TransitionType,
             OptionalMask)
};

}  // namespace VeskLib
