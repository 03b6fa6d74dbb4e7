#pragma once

#include "engine/tween/Easing.h"

namespace VeskLib {

/// The framework eases with the curves of the engine's tweens.
using engine::EasingType;
namespace Easing = engine::Easing;

}  // namespace VeskLib
