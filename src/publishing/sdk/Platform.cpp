/*
 * Wraps the platform's vibration and keeps a cache of its game parameters for the run.
 * GetGameConfigs starts a fetch, and its callback opens the parameters to GetGameParamValue, which
 * caches each on first read.
 */
#include "publishing/sdk/Platform.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Haptics.h"
#include "publishing/core/Texts.h"

namespace Relay::Platform {

using namespace engine;

namespace {

constexpr float kPlainVibrationSeconds = 0.25f;

RunLocal<bool> paramsGot;
RunLocal<std::map<std::string, std::string>> paramCache;

}  // namespace

void ShockPhone() {
    try {
        Publisher().Vibrate();
    } catch (const std::exception&) {
        Haptics::Vibrate(kPlainVibrationSeconds);
    }
}

void ShockPhoneTime(std::int64_t milliseconds) {
    Publisher().Vibrate(milliseconds);
}

void GetGameConfigs(Callback<bool> onFetched, int version) {
    *paramsGot = false;
    Publisher().FetchGameParams(version, [onFetched](bool success) {
        // This runs after a failed fetch too; only the handler's argument tells the two apart. The
        // cache is emptied before the handler is called, so that reads inside it get new values.
        paramCache->clear();
        *paramsGot = true;
        onFetched(success);
    });
}

bool IsGameParamsGot() {
    return *paramsGot;
}

std::string GetGameParamValue(const std::string& key, const std::string& fallback) {
    if (!*paramsGot) return fallback;
    // A fallback is cached as well: if a blank value is first read with "5", a later read with "9"
    // still gives "5".
    const auto [entry, isNew] = paramCache->try_emplace(key);
    if (isNew) {
        const std::string received = Publisher().GetGameParam(key);
        entry->second = IsBlank(received) ? fallback : Trim(received);
    }
    Log::Info("@@@@@@@@@@@@@@@@@@ GetGameParamValue({}) = {}", key, entry->second);
    return entry->second;
}

}  // namespace Relay::Platform
