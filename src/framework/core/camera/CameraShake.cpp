/*
 * Keeps one trauma value and one noise source per profile and turns them into a single rotation
 * each frame. AddTrauma raises a value, LateUpdate reads the noise, combines the profiles and lets
 * the trauma fade, and ShakeRotation then gives out the result until the next update.
 */
#include "framework/core/camera/CameraShake.h"

#include "engine/base/Time.h"

namespace VeskLib {
namespace {

constexpr float kNoiseSpeed = 100;   // units of the noise field a second
constexpr float kAxisSpacing = 100;  // between the lines along which the three axes read it

}  // namespace

void CameraShake::AddTrauma(const CameraShakeProfile& profile, float trauma) {
    // The noise is created once, on the first trauma, so later hits continue the same motion.
    if (!m_cameraShakeProfiles.contains(&profile)) m_cameraShakeProfiles[&profile].Noise = profile.CreateNoise();
    float& current = m_cameraShakeProfiles[&profile].Trauma;
    current = engine::Clamp(current + trauma, 0.0f, profile.MaxTrauma);
}

float CameraShake::Trauma(const CameraShakeProfile& profile) const {
    const CameraShakeProfileData* data = m_cameraShakeProfiles.Find(&profile);
    return data ? data->Trauma : 0;
}

void CameraShake::LateUpdate() {
    m_shakeRotation = engine::kNoRotation;
    const float along = engine::Time::Now() * kNoiseSpeed;
    for (auto& [profile, data] : m_cameraShakeProfiles) {
        if (!profile || data.Trauma <= 0) continue;
        const engine::Vec3 noise(data.Noise.Sample(0, along), data.Noise.Sample(kAxisSpacing, along),
                                 data.Noise.Sample(2 * kAxisSpacing, along));
        const engine::Vec3 limits(profile->MaxPitch, profile->MaxYaw, profile->MaxRoll);
        // With a power of 2, a trauma of 0.5 scales the limits by 0.25.
        m_shakeRotation *= engine::Euler(limits * noise * std::pow(data.Trauma, profile->TraumaPower));
        // Lowered after use, so new trauma shows at full strength first.
        data.Trauma = std::max(data.Trauma - engine::Time::Delta() * profile->TraumaDecreaseSpeed, 0.0f);
    }
}

}  // namespace VeskLib
