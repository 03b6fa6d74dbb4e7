#pragma once

#include <functional>
#include <optional>

#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

class PageCard;
class VideoCard;

/// The publisher's platform without a publisher or a network. Every rewarded placement is ready and plays a short
/// card; there are no other ads; statistics go to the log. Tests change its answers through `script`.
class LocalPlatform : public IPublisherPlatform {
public:
    /// One watched video in so many carries the play-again flag.
    static constexpr int kPlayAgainEvery = 4;

    static LocalPlatform& Current();
    LocalPlatform();

    /// A function that is not set leaves the platform's own behaviour.
    struct Script {
        PlatformIdentity identity;
        std::function<bool(const std::string& placement)> isAdReady;
        /// Answers in the next frame, without a card.
        std::function<AdResultRecord(const std::string& placement)> adResult;
        std::function<bool(const std::string& placement, int levelIndex)> isAdAllowedAtLevel;
        bool hasExitDialog = false;
        bool gameParamsArrive = true;
        UpdateInfo update;
        std::optional<SocialUser> user;  ///< None: logins fail.
    } script;

    void OpenAd(const std::string& placement, AdResultHandler onResult) override;
    void OpenAdAtAutoPosition(const std::string& placement) override { OpenAd(placement, {}); }
    void OpenNativeAd(engine::RectTransform&, const std::string& placement) override { OpenAd(placement, {}); }
    void CloseAd(const std::string& placement) override;
    bool IsAdReady(const std::string& placement) override;
    bool IsAdAllowedAtLevel(const std::string& placement, int levelIndex) override;
    bool ConsumeBackKey() override;

    void CustomEvent(const std::string& id) override;
    void CustomEvent(const std::string& id, const std::string& label) override;
    void CustomEvent(const std::string& id, const engine::OrderedMap<std::string, std::string>& map) override;
    void StartLevel(const std::string& level) override;
    void FailLevel(const std::string& level, const std::string& reason) override;
    void FinishLevel(const std::string& level, const std::string& reason) override;

    const PlatformIdentity& Identity() override { return script.identity; }
    std::string GetRemoteSwitch(const std::string& name) override { return GetGameParam(name); }
    void FetchGameParams(int version, Callback<bool> onFetched) override;
    std::string GetGameParam(const std::string& key) override;

    bool HasExitDialog() override { return script.hasExitDialog; }
    void OpenExitDialog() override { ExitApplication(); }
    void ExitApplication() override;
    void OpenPage(PlatformPage page) override;
    void OpenUrl(const std::string& url) override;
    void ShowToast(const std::string& text) override;
    void Vibrate() override;
    void Vibrate(std::int64_t milliseconds) override;

    UpdateInfo GetUpdateInfo() override { return script.update; }
    void Login(SocialKind kind, Callback<bool> onResult) override;
    void GetUserInfo(SocialKind kind, Callback<bool, const SocialUser&> onResult) override;

    void CallActivityFunction(const std::string& name) override;
    void OpenMarketingDebugDialog() override;

private:
    void PlayVideo(const std::string& placement, AdResultHandler onResult);

    engine::Ref<VideoCard> m_video;
    engine::Ref<PageCard> m_page;
    int m_videosWatched = 0;
};

}  // namespace Relay
