#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

namespace Relay {

/// Base of the buttons that play a rewarded video. One either waits, hidden, and asks for a video every `cdTime` real
/// seconds, or offers one; a click makes it wait again.
class VideoButton : public engine::Component {
public:
    void OnClick();
    void OnFail() { m_onRewardFail(); }
    const std::string& GetAdsName() const { return AdNameStr; }
    engine::EventList& OnRewarded() { return m_onRewarded; }
    engine::EventList& OnRewardFail() { return m_onRewardFail; }

    std::string AdNameStr;

protected:
    void OnEnable() override { Poll(); }
    void SetVideoIconsShown(bool shown);

    /// Tells the player why, if there is a reason to give.
    virtual bool RefusesClick() = 0;
    virtual void OnPlayed() = 0;
    virtual bool StaysWithoutVideo() { return false; }

    engine::EventList m_onRewarded;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Poll();
    void SetOffering(bool offering);

    engine::Ref<engine::Button> videoBtn;
    std::vector<engine::Ref<engine::Image>> videoImg;
    bool m_autoBindToButton = true;
    bool m_autoHideBtn = true;
    bool m_visiPos = true;  // hides by moving aside, not by shrinking to nothing
    float cdTime = 2;
    engine::EventList m_onRewardFail;

    bool m_offering = false;
    bool m_hidden = false;
    float m_lastPollTime = 0;
    engine::Vec2 m_shownPosition{0};
    engine::Vec3 m_shownScale{1};

    DESCRIBE(VideoButton, (), AdNameStr, videoBtn, videoImg, m_autoBindToButton, m_autoHideBtn, m_visiPos, cdTime,
             m_onRewarded, m_onRewardFail, OnClick, OnFail)
};

}  // namespace Relay
