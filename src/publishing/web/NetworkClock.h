#pragma once

#include <optional>

#include "engine/platform/DateTime.h"

namespace engine {
class WebRequest;
}

/// The time as the first web reply with a "Date" header told it. From then on it runs on real time, so that setting
/// the device's clock doesn't move it.
namespace Relay::NetworkClock {

std::optional<engine::DateTime> TryGetTimeNow();
std::optional<engine::DateTime> TryGetTimeToday();
/// Asks the publisher's time host, every six seconds while there is a network, until the time is known.
void GetDateTimeFromNet();
void OnWebResponse(const engine::WebRequest& reply);

}  // namespace Relay::NetworkClock
