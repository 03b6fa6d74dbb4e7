#pragma once

/// Vibration presets, over the publisher's platform.
namespace Relay::TapticManager {

enum class Preset { Warning, Failure, Success, Heavy, Default, Vibrate, Light, LittleLight, Medium, Selection };

void Play(Preset preset);
/// The switch of the presets; on at first.
bool IsTapticOn();
void SetTapticOn(bool on);

}  // namespace Relay::TapticManager
