#pragma once

#include "engine/canvas/Text.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace Relay {

/// "Claim (1/3)", in the player's language.
std::string ProgressText(const MyGameDataManager::WatchVideo& gift);

/// Shows a gift's progress and, for a pack, switches objects by whether it is earned.
class MyAdsStatusUi : public engine::Component {
public:
    void RefreshUi();

    std::string giftName;

private:
    void OnEnable() override { RefreshUi(); }

    engine::Ref<engine::Text> m_watchTimes;
    std::vector<engine::Ref<engine::Object>> noGetGos;  // shown once it is earned
    std::vector<engine::Ref<engine::Object>> GetGos;    // shown until then
    engine::Ref<engine::Object> videoGo;

    DESCRIBE(MyAdsStatusUi, (), giftName, m_watchTimes, noGetGos, GetGos, videoGo, RefreshUi)
};

}  // namespace Relay
