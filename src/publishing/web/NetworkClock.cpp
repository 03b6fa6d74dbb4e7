/*
 * Learns the time from web replies and keeps it as the moment at which the run's real time was
 * zero. AskUntilKnown sends requests until that moment is known, but a reply fetched by Loaders
 * can set it just as well through OnWebResponse. Readers add the real time passed since.
 */
#include "publishing/web/NetworkClock.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Device.h"
#include "engine/web/WebRequest.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/edition/PublishingSettings.h"
#include "publishing/web/Loaders.h"

namespace Relay::NetworkClock {

using namespace engine;

namespace {

constexpr float kTimeoutSeconds = 5;
// Longer than the timeout, so that one request is over before the next is sent.
constexpr float kRetrySeconds = 6;

RunLocal<std::optional<DateTime>> startOfRun;
RunLocal<bool> isAsking;

Routine AskOnce(std::string url) {
    Log::Info("getting datetime from url : {}", LoggedUrl(url));
    WebRequest request(url, {.timeoutSeconds = kTimeoutSeconds});
    while (!request.Poll()) co_yield NextFrame();
    if (request.Failed()) {
        Log::Info("get datetime failed from url : {}", LoggedUrl(url));
        Log::Info("{}", request.Error());
    } else {
        OnWebResponse(request);
    }
}

Routine AskUntilKnown(std::string url) {
    while (!*startOfRun) {
        const bool online = Device::Current().Reachability() != NetworkReachability::NotReachable;
        if (online) GameCtrl::inst().Run(AskOnce(url));
        // Offline it looks again every frame, so the first request goes out as soon as there is a
        // network.
        co_yield online ? RealSeconds(kRetrySeconds) : EndOfFrame();
    }
}

}  // namespace

std::optional<DateTime> TryGetTimeNow() {
    if (!*startOfRun) return std::nullopt;
    // A date of 12:00:00 received at 30 seconds is stored as 11:59:30; at 90 seconds this gives
    // 12:01:00.
    return (*startOfRun)->AddSeconds(Time::PreciseRealNow());
}

std::optional<DateTime> TryGetTimeToday() {
    const std::optional<DateTime> now = TryGetTimeNow();
    return now ? std::optional(now->Date()) : std::nullopt;
}

void GetDateTimeFromNet() {
    const std::string& host = PublishingSettings::Current().timeHost;
    // The flag is set only when there is a host, and stays set, so one asking loop serves the
    // whole run.
    if (host.empty() || std::exchange(*isAsking, true)) return;
    GameCtrl::inst().Run(AskUntilKnown(host + "/getTime"));
}

void OnWebResponse(const WebRequest& reply) {
    // The first date stays. The prefix covers https as well and leaves out other kinds of address.
    if (*startOfRun || !ToLower(reply.Url()).starts_with("http")) return;
    const std::optional<DateTime> date = DateTime::Parse(reply.Header("Date").value_or(""));
    if (!date) return;
    *startOfRun = date->AddSeconds(-Time::PreciseRealNow());
    Log::Info("get datetime {} from url : {}", (*startOfRun)->ToString(), LoggedUrl(reply.Url()));
}

}  // namespace Relay::NetworkClock
