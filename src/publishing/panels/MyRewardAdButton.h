/*
 * Calls m_onRewarded straight from OnPlayed, where GiftButton first counts the video toward a
 * gift.
 */
#pragma once

#include "publishing/panels/VideoButton.h"

namespace Relay {

/// Rewards every watched video.
class MyRewardAdButton : public VideoButton {
    void OnEnable() override;
    bool RefusesClick() override;
    void OnPlayed() override { m_onRewarded(); }

    DESCRIBE(MyRewardAdButton, (VideoButton))
};

}  // namespace Relay
