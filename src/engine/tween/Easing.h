#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// The standard easing curves. The values are stored in settings, and so is the spelling of ELASITC_INOUT.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(EasingType, LINEAR,
    QUAD_IN, QUAD_OUT, QUAD_INOUT,
    CUBIC_IN, CUBIC_OUT, CUBIC_INOUT,
    QUARTIC_IN, QUARTIC_OUT, QUARTIC_INOUT,
    QUINTIC_IN, QUINTIC_OUT, QUINTIC_INOUT,
    SIN_IN, SIN_OUT, SIN_INOUT,
    EXP_IN, EXP_OUT, EXP_INOUT,
    CIRC_IN, CIRC_OUT, CIRC_INOUT,
    ELASTIC_IN, ELASTIC_OUT, ELASITC_INOUT,
    BACK_IN, BACK_OUT, BACK_INOUT,
    BOUNCE_IN, BOUNCE_OUT, BOUNCE_INOUT)
// clang-format on

/// Maps a linear progress to an eased one. A type that is no EasingType throws std::out_of_range.
namespace Easing {

/// Clamps `t` to [0, 1] first. The back and elastic curves still leave that range on their way.
float Ease(EasingType type, float t);

/// Extrapolates the curve's formula outside [0, 1].
float EaseUnclamped(EasingType type, float t);

}  // namespace Easing
}  // namespace engine
