#pragma once

namespace Relay {

enum class DevicePerformanceLevel { Low, Mid, High };
using QualityLevel = DevicePerformanceLevel;

/// A guess of the device's tier from its hardware figures, and the quality settings for each tier.
namespace DevicePerformanceUtil {

DevicePerformanceLevel GetDevicePerformanceLevel();
void SetQualitySettings(QualityLevel level);
void ModifySettingsBasedOnPerformance();
/// Selects one of the engine's own quality levels, by the tier.
void ModifySettingsBasedOnPerformance(int low, int mid, int high);

}  // namespace DevicePerformanceUtil
}  // namespace Relay
