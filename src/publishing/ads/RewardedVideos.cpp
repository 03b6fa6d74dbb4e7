/*
 * Plays rewarded videos and reports whether they are ready. `OpenVideo` clears the one shared
 * answer, starts a routine that waits for it and asks the platform, whose result `StoreAnswer`
 * puts there; the routine then calls the handlers. Readiness can be asked directly, through a
 * cache per placement, or by subscription, which polls with timers. All three go through
 * `IsVideoReady`, which can also broadcast a yes.
 */
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "framework/ui/views/UIViewManager.h"
#include "publishing/ads/AD.h"
#include "publishing/edition/GameTest.h"
#include "publishing/sdk/IPublisherPlatform.h"
#include "publishing/tasks/GameTimer.h"
#include "publishing/tasks/Task.h"

#include <map>

namespace Relay::AD {

using namespace engine;

// Kept alive by the list in `Videos` and by whoever holds the returned pointer; timers refer to it
// only weakly.
struct SubscribeInfo {
    std::string adName;
    bool loop;
    float interval;
    bool ignoreTimeScale;
    Callback<bool> callback;
    bool isReady = false;
    GameTimer::Handle timer{};
};

namespace {

constexpr float kLazyReadySeconds = 5;
constexpr float kShortestPollSeconds = 1;

/// Handlers that all get their turn, even when one throws.
struct Broadcast {
    const char* name;
    std::vector<PlacementHandler> handlers{};

    void Add(const PlacementHandler& handler, bool multi) {
        // Registering again moves the handler to the end of the order.
        if (!multi) Remove(handler);
        if (handler) handlers.push_back(handler);
    }
    void Remove(const PlacementHandler& handler) {
        // Takes out the first match only, so a handler added twice with `multi` needs two
        // removals.
        const auto found = std::ranges::find(handlers, handler);
        if (found != handlers.end()) handlers.erase(found);
    }
    void Raise(const std::string& adName) const {
        // Loops over a copy, so handlers may register or unregister meanwhile. One removed during
        // the round still gets its turn in it.
        for (const PlacementHandler& handler : std::vector(handlers)) {
            try {
                handler(adName);
            } catch (const std::exception& error) {
                Log::Error("{} EXCPTION : {}", name, error.what());
            }
        }
    }
};

struct LazyReadyState {
    // Starting at -5 makes the first question due at once: even at time 0, 0 >= -5 + 5 holds.
    float lastTime = -kLazyReadySeconds;  // real seconds
    bool isReady = false;
};

struct Videos {
    std::optional<AdResultRecord> answer;  // none while a request is pending
    Broadcast ready{"eventVideReady"};
    Broadcast played{"eventVideoPlayed"};
    Broadcast failed{"eventVideoFailed"};
    std::map<std::string, LazyReadyState> lazyStates;
    std::vector<std::shared_ptr<SubscribeInfo>> subscriptions;
};
RunLocal<Videos> videos;

void StoreAnswer(const AdResultRecord& record) {
    Log::Info("=========> AD Video [{}] open result = {}", record.placement, EnumName(record.result));
    videos->answer = record;
}

Routine AwaitAnswer(std::string adName, Callback<bool> onPlayed, Action onFailed, Action onNotReady,
                    Action onCompleted) {
    while (!videos->answer) co_yield EndOfFrame();

    const AdResultRecord record = *videos->answer;  // a handler may open the next video
    if (record.result == ADResult::Success) {
        // Set before `onPlayed`, so that the handler can already read it. The broadcast comes
        // after the requester's own handler.
        State().ecpm = record.ecpm;
        onPlayed(record.playAgain);
        if (record.playAgain) VeskLib::Get<VeskLib::UIViewManager>()->ShowView("AgainReward");
        videos->played.Raise(adName);
    } else if (record.result == ADResult::Failed) {
        onFailed();
        videos->failed.Raise(adName);
    } else if (record.result == ADResult::NotReady) {
        // Unlike the other two results, this one has no broadcast.
        onNotReady();
    }
    onCompleted();
}

void Check(const std::shared_ptr<SubscribeInfo>& info);

void CheckAfter(const std::shared_ptr<SubscribeInfo>& info, float seconds) {
    // A timer that fires after the subscription has gone finds nothing to lock and does nothing.
    const std::weak_ptr<SubscribeInfo> weak = info;
    info->timer = GameTimer::inst().AddTimer(seconds, 1, info->ignoreTimeScale, [weak] {
        if (const auto subscription = weak.lock()) Check(subscription);
    });
}

void Check(const std::shared_ptr<SubscribeInfo>& info) {
    // Armed first, so that a callback that unsubscribes finds the timer to cancel.
    if (info->loop) CheckAfter(info, info->interval);
    // Each poll that finds a video also raises the ready broadcast, even when the callback below
    // stays silent.
    const bool ready = IsVideoReady(info->adName, true);
    // Checks that give no, yes, yes, no call the callback twice: with true at the second and with
    // false at the fourth.
    if (std::exchange(info->isReady, ready) != ready) info->callback(ready);
}

}  // namespace

void OpenVideo(const std::string& adName, Action onPlayed, Action onFailed, Action onNotReady, Action onCompleted) {
    // The explicit `Callback<bool>` selects the other overload; the wrapper drops the play-again
    // flag.
    OpenVideo(adName, Callback<bool>([onPlayed](bool) { onPlayed(); }), onFailed, onNotReady, onCompleted);
}

void OpenVideo(const std::string& adName, Callback<bool> onPlayed, Action onFailed, Action onNotReady,
               Action onCompleted) {
    // Must come before the request: a leftover answer would end the new wait at once, and clearing
    // later could wipe the new one.
    videos->answer.reset();
    State().ecpm = 0;
    Task::Start(AwaitAnswer(adName, onPlayed, onFailed, onNotReady, onCompleted));
    if (GameTest::Switches().isSkipVideoAd) {
        // A skipped ad takes the same path as a real one, so its handlers run from the routine and
        // not inside this call.
        StoreAnswer({adName, ADResult::Success, 1, GameTest::Switches().debugPlayAgain});
    } else {
        Publisher().OpenAd(adName, StoreAnswer);
    }
}

bool IsVideoReady(const std::string& adName, bool isForUI) {
    const bool ready = Publisher().IsAdReady(adName) || GameTest::Switches().isSkipVideoAd;
    if (ready && isForUI) videos->ready.Raise(adName);
    return ready;
}

bool IsVideoReady_Lazy(const std::string& adName, bool isForUI) {
    LazyReadyState& state = videos->lazyStates[adName];
    // Asked at 12 s, the answer is reused until 17 s. Reused answers raise no broadcast. The
    // reference into the map stays valid even if a ready handler asks about another placement.
    if (Time::RealNow() >= state.lastTime + kLazyReadySeconds) state = {Time::RealNow(), IsVideoReady(adName, isForUI)};
    return state.isReady;
}

void ResetVideoReady_Lazy(const std::string& adName) {
    // Back to the starting state, so the next question goes to the platform.
    videos->lazyStates[adName] = {};
}

std::shared_ptr<SubscribeInfo> SubscribeVideoReady(const std::string& adName, bool loop, float interval, float delay,
                                                   bool ignoreTimeScale, Callback<bool> callback) {
    // An interval of 0.2 becomes 1, which keeps a loop from polling faster than once a second.
    const auto info = std::make_shared<SubscribeInfo>(
        SubscribeInfo{adName, loop, std::max(interval, kShortestPollSeconds), ignoreTimeScale, callback});
    videos->subscriptions.push_back(info);
    // Without a delay the callback may run before the caller has the returned pointer. The
    // subscription is listed by then, so it can still be cancelled by name and callback.
    delay > 0 ? CheckAfter(info, delay) : Check(info);
    return info;
}

void UnsubscribeVideoReady(const std::string& adName, const Callback<bool>& callback) {
    const auto found = std::ranges::find_if(
        videos->subscriptions, [&](const auto& info) { return info->adName == adName && info->callback == callback; });
    // Only the first match ends; an equal subscription made twice needs two calls.
    if (found != videos->subscriptions.end()) UnsubscribeVideoReady(*found);
}

// Taken by value on purpose: the overload above passes an element of the list, which the erase
// would otherwise destroy while it is still in use.
void UnsubscribeVideoReady(std::shared_ptr<SubscribeInfo> info) {
    // Ending a subscription a second time, or passing null, stops here.
    if (std::erase(videos->subscriptions, info) == 0) return;
    // With no timer object there is nothing to cancel.
    if (const Ref<GameTimer> timers = GameTimer::Existing()) timers->RemoveTimer(info->timer);
}

void RegEventVideoReady(PlacementHandler handler, bool multi) {
    videos->ready.Add(handler, multi);
}

void RegEventVideoPlayed(PlacementHandler handler, bool multi) {
    videos->played.Add(handler, multi);
}

void RegEventVideoFailed(PlacementHandler handler, bool multi) {
    videos->failed.Add(handler, multi);
}

void UnRegEventVideoReady(const PlacementHandler& handler) {
    videos->ready.Remove(handler);
}

void UnRegEventVideoPlayed(const PlacementHandler& handler) {
    videos->played.Remove(handler);
}

void UnRegEventVideoFailed(const PlacementHandler& handler) {
    videos->failed.Remove(handler);
}

}  // namespace Relay::AD
