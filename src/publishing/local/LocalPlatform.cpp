/*
 * Answers ad, page, login and parameter requests from `script`, the local remote values and two UI
 * cards. An ad request goes from OpenAd to a scripted result, to PlayVideo or to a NotReady
 * result, and all three report back through AnswerNextFrame. Callbacks for parameters, login and
 * user info are put off with CallNextFrame as well, so a caller's handler does not run inside the
 * call it made. m_video and m_page keep the card opened last, which is how ConsumeBackKey finds
 * something to close.
 */
#include "publishing/local/LocalPlatform.h"

#include "engine/base/Build.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Application.h"
#include "framework/ui/views/UIViewManager.h"
#include "publishing/ads/AdNames.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/local/LocalRemoteValues.h"
#include "publishing/local/PageCard.h"
#include "publishing/local/VideoCard.h"
#include "publishing/tasks/Task.h"

namespace Relay {

using namespace engine;

namespace {

constexpr int kStandardVibrationMs = 40;

bool IsRewarded(std::string_view placement) {
    using namespace AD::AdNames;
    // The placements that earn no reward. A name missing from this list counts as rewarded, so a
    // new placement of another kind has to be added here, or by default it is reported ready and
    // plays a video.
    constexpr std::string_view kOthers[] = {"",           Banner,   LoadMsg,  Hutui,   game_win,
                                            restart_game, level_up, game_out, game_in, game_fail};
    return std::ranges::count(kOthers, placement) == 0;
}

template <class Card>
Ref<Card> CardOfView(const std::string& viewName) {
    return VeskLib::UIViewManager::Initialize().GetView(viewName)->Owner().GetComponent<Card>();
}

void AnswerNextFrame(const AdResultHandler& onResult, const AdResultRecord& record) {
    // The lambda captures copies, because both references may be gone by the time it runs. An
    // empty handler, as OpenAdAtAutoPosition passes, queues nothing.
    if (onResult) CallNextFrame([=] { onResult(record); });
}

}  // namespace

LocalPlatform& LocalPlatform::Current() {
    static RunLocal<LocalPlatform> current;
    return *current;
}

LocalPlatform::LocalPlatform() {
    script.identity.channel = "local";
    script.identity.packageName = "stockade";
    script.identity.appName = "Stockade";
    script.identity.versionName = Build::Version();
}

void LocalPlatform::OpenAd(const std::string& placement, AdResultHandler onResult) {
    Log::Info("[platform] open {}", placement);
    // A scripted result comes before the other checks, so neither readiness nor a playing video
    // matters, and m_videosWatched does not move.
    if (script.adResult) return AnswerNextFrame(onResult, script.adResult(placement));
    const bool isBusy = m_video && m_video->IsPlaying();
    // VideoCard holds a single m_onEnded, which a second Play would overwrite, so a request made
    // during a video is answered with NotReady. IsRewarded is asked separately because
    // script.isAdReady may say yes to a placement that has no video.
    if (IsRewarded(placement) && IsAdReady(placement) && !isBusy) return PlayVideo(placement, onResult);
    Log::Info("[platform] there is no ad to show for {}", placement);
    AnswerNextFrame(onResult, {placement, ADResult::NotReady});
}

void LocalPlatform::PlayVideo(const std::string& placement, AdResultHandler onResult) {
    m_video = CardOfView<VideoCard>("VideoCard");
    m_video->Play([this, placement, onResult](bool watched) {
        // The increment runs only when `watched` is true, so a skipped video does not count. With
        // kPlayAgainEvery at 4, the fourth and eighth watched videos carry the flag: 4 % 4 is 0,
        // while 5 % 4 is 1.
        const bool playAgain = watched && ++m_videosWatched % kPlayAgainEvery == 0;
        AnswerNextFrame(onResult, {placement, watched ? ADResult::Success : ADResult::Failed, 0, playAgain});
    });
}

void LocalPlatform::CloseAd(const std::string& placement) {
    Log::Info("[platform] close {}", placement);
}

bool LocalPlatform::IsAdReady(const std::string& placement) {
    return script.isAdReady ? script.isAdReady(placement) : IsRewarded(placement);
}

bool LocalPlatform::IsAdAllowedAtLevel(const std::string& placement, int levelIndex) {
    return !script.isAdAllowedAtLevel || script.isAdAllowedAtLevel(placement, levelIndex);
}

bool LocalPlatform::ConsumeBackKey() {
    // The video is tried before the page: with both open, the first press skips the video, which
    // is reported as Failed, and the next one hides the page. False means that there was nothing
    // to close and the key is still unused.
    if (m_video && m_video->IsPlaying()) {
        m_video->Skip();
    } else if (m_page && m_page->UIView()->IsVisible()) {
        m_page->UIView()->Hide();
    } else {
        return false;
    }
    return true;
}

void LocalPlatform::CustomEvent(const std::string& id) {
    Log::Info("[platform] event {}", id);
}

void LocalPlatform::CustomEvent(const std::string& id, const std::string& label) {
    Log::Info("[platform] event {} {}", id, label);
}

void LocalPlatform::CustomEvent(const std::string& id, const OrderedMap<std::string, std::string>& map) {
    std::string entries;
    for (const auto& [key, value] : map) entries += fmt::format(" {}={}", key, value);
    Log::Info("[platform] event {}{}", id, entries);
}

void LocalPlatform::StartLevel(const std::string& level) {
    Log::Info("[platform] level {} started", level);
}

void LocalPlatform::FailLevel(const std::string& level, const std::string& reason) {
    Log::Info("[platform] level {} failed {}", level, reason);
}

void LocalPlatform::FinishLevel(const std::string& level, const std::string& reason) {
    Log::Info("[platform] level {} finished {}", level, reason);
}

void LocalPlatform::FetchGameParams(int /*version*/, Callback<bool> onFetched) {
    CallNextFrame([this, onFetched] { onFetched(script.gameParamsArrive); });
}

std::string LocalPlatform::GetGameParam(const std::string& key) {
    return LocalRemoteValues().contains(key) ? LocalRemoteValues().at(key) : "";
}

void LocalPlatform::ExitApplication() {
    Application::Quit();
}

void LocalPlatform::OpenPage(PlatformPage page) {
    m_page = CardOfView<PageCard>("PageCard");
    m_page->Open(page);
}

void LocalPlatform::OpenUrl(const std::string& url) {
    Device::Current().OpenUrl(url);
}

void LocalPlatform::ShowToast(const std::string& text) {
    GameCtrl::ShowTip(text);
}

void LocalPlatform::Vibrate() {
    Vibrate(kStandardVibrationMs);
}

void LocalPlatform::Vibrate(std::int64_t milliseconds) {
    // The cast has to come before the division: 40 ms gives 0.04 seconds, while 40 / 1000 in
    // integers would give 0.
    Haptics::Vibrate(static_cast<float>(milliseconds) / 1000);
}

void LocalPlatform::Login(SocialKind /*kind*/, Callback<bool> onResult) {
    // script.user is read when the lambda runs, not when Login is called, so a test may still set
    // it in between.
    CallNextFrame([this, onResult] { onResult(script.user.has_value()); });
}

void LocalPlatform::GetUserInfo(SocialKind /*kind*/, Callback<bool, const SocialUser&> onResult) {
    // Without a user the handler gets false and a default SocialUser. The reference is to a
    // temporary that lives only for this call, so a handler must copy what it keeps.
    CallNextFrame([this, onResult] { onResult(script.user.has_value(), script.user.value_or(SocialUser())); });
}

void LocalPlatform::CallActivityFunction(const std::string& name) {
    Log::Info("[platform] there is no activity to call {} on", name);
}

void LocalPlatform::OpenMarketingDebugDialog() {
    Log::Info("[platform] there is no marketing debug dialog");
}

}  // namespace Relay
