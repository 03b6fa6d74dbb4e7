#pragma once

#include "engine/assets/Asset.h"
#include "engine/tween/ValueNoise.h"

namespace VeskLib {

/// One kind of camera shake. Each profile has a trauma of its own, which events add to and time takes away.
class CameraShakeProfile : public engine::Asset {
public:
    /// Does nothing while no `CameraShake` is registered.
    void AddTrauma(float trauma);
    engine::ValueNoise CreateNoise() const;

    float TraumaDecreaseSpeed = 1;  // a second
    float TraumaPower = 2;
    float Frequency = 0.3f;
    /// Degrees at a trauma of 1.
    float MaxPitch = 1;
    float MaxYaw = 1;
    float MaxRoll = 1;
    float MaxTrauma = 1;

    DESCRIBE(CameraShakeProfile, (), TraumaDecreaseSpeed, TraumaPower, Frequency, MaxPitch, MaxYaw, MaxRoll, MaxTrauma,
             AddTrauma)
};

}  // namespace VeskLib
