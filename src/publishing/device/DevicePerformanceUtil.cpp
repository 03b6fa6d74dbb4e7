/*
 * Sorts the device into one of three levels by its hardware figures, then applies that level in
 * either of two ways: by writing single quality settings, or by selecting one of the quality
 * levels whose indices the caller supplies.
 */
#include "publishing/device/DevicePerformanceUtil.h"

#include "engine/platform/Device.h"
#include "engine/platform/Quality.h"

namespace Relay::DevicePerformanceUtil {

using namespace engine;
using enum DevicePerformanceLevel;

namespace {

constexpr int kIntegratedGraphicsVendor = 0x8086;
constexpr int kFewestProcessors = 5;

struct Tier {
    DevicePerformanceLevel level;
    int graphicsMemoryMb;
    int systemMemoryMb;
};
// Ordered from the most demanding down, since the first tier that fits wins.
constexpr Tier kTiers[] = {{High, 6000, 8000}, {Mid, 2000, 4000}};

template <class T>
T ByLevel(QualityLevel level, T low, T mid, T high) {
    // Whatever is neither Low nor Mid gets the high value.
    return level == Low ? low : level == Mid ? mid : high;
}

}  // namespace

DevicePerformanceLevel GetDevicePerformanceLevel() {
    const DeviceInfo& device = Device::Current().info;
    // These two tests come first and overrule any amount of memory.
    if (device.graphicsVendorId == kIntegratedGraphicsVendor || device.processorCount < kFewestProcessors) return Low;
    for (const Tier& tier : kTiers) {
        // Both amounts must suffice: 6000 MB of graphics memory with 4000 MB of system memory is
        // only Mid.
        if (device.graphicsMemoryMb >= tier.graphicsMemoryMb && device.systemMemoryMb >= tier.systemMemoryMb) {
            return tier.level;
        }
    }
    return Low;
}

void SetQualitySettings(QualityLevel level) {
    Quality& quality = Quality::Current();
    quality.pixelLightCount = ByLevel(level, 2, 4, 4);
    if (level == Low) quality.masterTextureLimit = 1;
    quality.antiAliasingSamples = ByLevel(level, 0, 2, 8);
    quality.softParticles = level == High;
    quality.realtimeReflectionProbes = level != Low;
    quality.billboardsFaceCameraPosition = level != Low;
    quality.shadows = ByLevel(level, ShadowQuality::Off, ShadowQuality::HardOnly, ShadowQuality::All);
    quality.verticalSyncCount = ByLevel(level, 0, 2, 2);
}

void ModifySettingsBasedOnPerformance() {
    SetQualitySettings(GetDevicePerformanceLevel());
}

void ModifySettingsBasedOnPerformance(int low, int mid, int high) {
    Quality::SelectLevel(ByLevel(GetDevicePerformanceLevel(), low, mid, high));
}

}  // namespace Relay::DevicePerformanceUtil
