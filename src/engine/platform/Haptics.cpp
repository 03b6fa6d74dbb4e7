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
RunLocal<Motor> s_motor;

}  // namespace

void Haptics::Play(HapticKind kind) {
    if (kind != HapticKind::None) s_motor->Record(kind, 0);
}

void Haptics::Vibrate(float seconds) {
    s_motor->Record(HapticKind::None, seconds);
}

bool Haptics::IsEnabled() {
    return s_motor->enabled;
}

void Haptics::SetEnabled(bool enabled) {
    s_motor->enabled = enabled;
}

const Haptics::History& Haptics::Played() {
    return s_motor->history;
}

}  // namespace engine
