#pragma once

#include <string>

#include "publishing/sdk/IPublisherAnalytics.h"

/// The publisher's remote switches. Each has its default until, and unless, the remote value is known.
namespace game::DVR {

inline bool ENABLE_GDPR() {
    return Relay::Analytics().GetRemoteBool("B_ENABLE_GDPR", false);
}
inline bool ENABLE_IDFA_PREPOPUP() {
    return Relay::Analytics().GetRemoteBool("B_ENABLE_IDFA_PREPOPUP", false);
}
inline bool ENABLE_IDFA() {
    return Relay::Analytics().GetRemoteBool("B_ENABLE_IDFA", true);
}
inline std::string TEST() {
    return Relay::Analytics().GetRemoteString("S_TEST", "7");
}

}  // namespace game::DVR
