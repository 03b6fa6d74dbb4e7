/*
 * Passes trauma on to the registered CameraShake and supplies the noise that it shakes with.
 */
#include "framework/core/camera/CameraShakeProfile.h"

#include "engine/base/Random.h"
#include "framework/core/camera/CameraShake.h"

namespace VeskLib {

void CameraShakeProfile::AddTrauma(float trauma) {
    if (const engine::Ref<CameraShake> shake = Get<CameraShake>()) shake->AddTrauma(*this, trauma);
}

// Draws a new seed on each call, so CameraShake keeps the result.
engine::ValueNoise CameraShakeProfile::CreateNoise() const {
    constexpr int kSeedCount = 10000;
    return engine::ValueNoise(engine::Random().Range(0, kSeedCount), Frequency);
}

}  // namespace VeskLib
