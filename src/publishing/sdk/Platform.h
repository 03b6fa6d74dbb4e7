#pragma once

#include "publishing/sdk/IPublisherPlatform.h"

/// The platform's services that need more than the one call of `Publisher()`.
namespace Relay::Platform {

/// The engine's plain vibration stands in when the platform's throws.
void ShockPhone();
void ShockPhoneTime(std::int64_t milliseconds);

/// Fetches the remote game parameters of that version, and forgets those that were read before.
void GetGameConfigs(Callback<bool> onFetched, int version);
bool IsGameParamsGot();
/// The fallback until they are fetched, and for a value that is blank. The first answer for a key stays.
std::string GetGameParamValue(const std::string& key, const std::string& fallback);

}  // namespace Relay::Platform
