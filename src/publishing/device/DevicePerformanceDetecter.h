#pragma once

#include "publishing/core/Callback.h"
#include "publishing/core/PersistentSingleton.h"

namespace Relay {

/// Times draw calls for eleven frames, once an installation, and keeps its verdict in the preferences.
class DevicePerformanceDetecter : public PersistentSingleton<DevicePerformanceDetecter> {
public:
    /// Calls back at once when there is a verdict already.
    static void StartDetect(Action onDetected);
    static bool GetIsDetected();
    static bool GetIsLowQuality();
    /// Stores the verdict for a score in draws a millisecond.
    static void OnTestEnd(float score);

private:
    engine::Routine Measure();

    std::vector<Action> m_waiting;
};

}  // namespace Relay
