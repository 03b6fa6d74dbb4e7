#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {

/// Turns trauma into a smooth, noisy rotation that fades on scaled time. A singleton from its first frame.
class CameraShake : public engine::Component {
public:
    void AddTrauma(const CameraShakeProfile& profile, float trauma);
    float Trauma(const CameraShakeProfile& profile) const;
    /// Of all profiles together.
    engine::Quat ShakeRotation() const { return m_shakeRotation; }

private:
    struct CameraShakeProfileData {
        engine::ValueNoise Noise;
        float Trauma = 0;
    };

    void Start() override { InitSingleton(this); }
    void LateUpdate() override;

    engine::Quat m_shakeRotation = engine::kNoRotation;
    engine::OrderedMap<engine::Ref<const CameraShakeProfile>, CameraShakeProfileData> m_cameraShakeProfiles;
};

}  // namespace VeskLib
