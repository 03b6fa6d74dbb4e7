/*
 * Records haptic requests per run in place of driving a motor; while the switch is off they leave
 * the history untouched.
 */
#include "engine/platform/Haptics.h"

#include "engine/base/RunLocal.h"

namespace engine {
namespace {

struct Motor {
    bool enabled = true;
    Haptics::History history;

    void Record(HapticKind kind, float seconds) {
        if (enabled) history = {history.count + 1, kind, seconds};
    }
};
RunLocal<Motor> g_motor;

}  // namespace

void Haptics::Play(HapticKind kind) {
    // Recording None here would look like a plain vibration in the history.
    if (kind != HapticKind::None) g_motor->Record(kind, 0);
}

void Haptics::Vibrate(float seconds) {
    g_motor->Record(HapticKind::None, seconds);
}

bool Haptics::IsEnabled() {
    return g_motor->enabled;
}

void Haptics::SetEnabled(bool enabled) {
    g_motor->enabled = enabled;
}

const Haptics::History& Haptics::Played() {
    return g_motor->history;
}

}  // namespace engine
