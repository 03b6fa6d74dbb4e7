#pragma once

#include "engine/base/Math.h"

namespace VeskLib::VMath {

/// The value that lies in the new range where `value` lies in the old.
constexpr float Remap(float value, float minOld, float maxOld, float minNew, float maxNew) {
    return (value - minOld) / (maxOld - minOld) * (maxNew - minNew) + minNew;
}

constexpr float RemapClamped(float value, float minOld, float maxOld, float minNew, float maxNew) {
    return engine::Clamp(Remap(value, minOld, maxOld, minNew, maxNew), minNew, maxNew);
}

}  // namespace VeskLib::VMath
