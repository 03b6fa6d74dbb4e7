#pragma once

#include "engine/base/Describe.h"

namespace engine {

/// `Alpha` and `Additive` take straight colours from the shader.
BOOST_DEFINE_ENUM_CLASS(Blend, Opaque, Alpha, Premultiplied, Additive, Multiply)
/// `Write` tests as well.
BOOST_DEFINE_ENUM_CLASS(DepthMode, Write, Test, Off)
BOOST_DEFINE_ENUM_CLASS(Cull, Back, Front, Off)

/// Lower queues draw first.
namespace Queue {
inline constexpr int kOpaque = 2000;
inline constexpr int kSky = 2400;
inline constexpr int kShadows = 2450;
/// From here on things are sorted by layer, then by order, then by queue, then from far to near.
inline constexpr int kFirstSorted = 2500;
inline constexpr int kTransparent = 3000;
}  // namespace Queue

/// How what is drawn meets what is already there.
struct DrawState {
    Blend blend = Blend::Opaque;
    DepthMode depth = DepthMode::Write;
    Cull cull = Cull::Back;

    void Apply() const;
};

}  // namespace engine
