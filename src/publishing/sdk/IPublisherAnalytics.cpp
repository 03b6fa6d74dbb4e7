/*
 * Answers reads of remote values with the caller's fallback while the SDK is not ready or the key
 * has no value.
 */
#include "publishing/sdk/IPublisherAnalytics.h"

#include "engine/base/Strings.h"
#include "framework/core/registry/Singleton.h"

namespace Relay {

std::string IPublisherAnalytics::GetRemoteString(const std::string& key, const std::string& fallback) const {
    return IsReady() ? FindString(key).value_or(fallback) : fallback;
}

bool IPublisherAnalytics::GetRemoteBool(const std::string& key, bool fallback) const {
    // Case is ignored, so "TRUE" gives true, while text such as "yes" matches neither pair and
    // gives the fallback.
    const std::string text = engine::ToLower(GetRemoteString(key, ""));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

void RegisterRemoteValues() {
    VeskLib::InitSingleton<VeskLib::IRemoteValues>(&Analytics());
}

}  // namespace Relay
