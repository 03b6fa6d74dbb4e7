#pragma once

#include "engine/canvas/Text.h"
#include "publishing/panels/VideoButton.h"

namespace Relay {

/// Base of the store's buttons, whose videos count toward a gift. The reward comes with the video that earns it.
class GiftButton : public VideoButton {
public:
    /// Its own label and icons, and every `MyAdsStatusUi`.
    void RefreshUi();

    std::string giftName;

protected:
    /// Whether a click on the earned gift is answered by a toast.
    virtual bool ExplainsRefusal() const { return IsSubscription(); }
    virtual void AfterReward() {}

private:
    void OnEnable() override;
    bool RefusesClick() override;
    void OnPlayed() override;
    bool StaysWithoutVideo() override;
    bool IsSubscription() const;

    engine::Ref<engine::Text> getText;

    DESCRIBE(GiftButton, (VideoButton), giftName, getText, RefreshUi)
};

/// For packs and gems. Whatever it earns, the four gem gifts start again from zero.
class MyStoreRewardAd : public GiftButton {
    bool ExplainsRefusal() const override;
    void AfterReward() override;

    DESCRIBE(MyStoreRewardAd, (GiftButton))
};

/// For the VIP status and the starter pack.
class MyStoreDingYueAd : public GiftButton {
    DESCRIBE(MyStoreDingYueAd, (GiftButton))
};

}  // namespace Relay
