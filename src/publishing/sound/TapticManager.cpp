/*
 * Turns a preset into a vibration of the platform, either of a set length or its standard one,
 * unless the switch is off.
 */
#include "publishing/sound/TapticManager.h"

#include "engine/base/RunLocal.h"
#include "publishing/sdk/Platform.h"

namespace Relay::TapticManager {
namespace {

// Held as the negative, so that a starting value of false means on.
engine::RunLocal<bool> switchedOff;

struct TimedPreset {
    Preset preset;
    int milliseconds;
};
// The other presets are the platform's standard vibration.
constexpr TimedPreset kTimed[] = {
    {Preset::Light, 15}, {Preset::LittleLight, 10}, {Preset::Medium, 50}, {Preset::Selection, 6}};

}  // namespace

void Play(Preset preset) {
    if (*switchedOff) return;
    const auto timed = std::ranges::find(kTimed, preset, &TimedPreset::preset);
    // Selection vibrates for 6 ms; Heavy has no entry in the table and goes to ShockPhone.
    timed == std::end(kTimed) ? Platform::ShockPhone() : Platform::ShockPhoneTime(timed->milliseconds);
}

bool IsTapticOn() {
    return !*switchedOff;
}

void SetTapticOn(bool on) {
    *switchedOff = !on;
}

}  // namespace Relay::TapticManager
