#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};
BOOST_DESCRIBE_ENUM(HapticKind, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                    RigidImpact, SoftImpact, None)

/// The vibration motor. A desktop has none, so requests are only counted.
class Haptics {
public:
    /// What has been asked of the motor in this run while it was enabled.
    struct History {
        int count = 0;
        HapticKind lastKind = HapticKind::None;  // None after a plain vibration
        float lastSeconds = 0;                   // 0 after a kind
    };

    static void Play(HapticKind kind);
    static void Vibrate(float seconds);

    /// The player's switch; on at first.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    static const History& Played();
};

}  // namespace engine
