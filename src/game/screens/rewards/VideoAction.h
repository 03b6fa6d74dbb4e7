#pragma once

#include <string>

#include "engine/assets/EventList.h"
#include "engine/scene/Component.h"
#include "publishing/ads/AD.h"

namespace game {

/// Lets content put a rewarded video before any action: a button calls `Watch`.
class VideoAction : public engine::Component {
public:
    void Watch() {
        Relay::AD::OpenVideo(m_placement, Relay::Action(this, [this] { m_onRewarded(); }));
    }

private:
    std::string m_placement;
    engine::EventList m_onRewarded;

    DESCRIBE(VideoAction, (), m_placement, m_onRewarded, Watch)
};

}  // namespace game
