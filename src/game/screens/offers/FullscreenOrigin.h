#pragma once

#include <map>
#include <string>

#include "engine/base/Describe.h"
#include "engine/base/RunLocal.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(EFullscreenOrigin, UNKNOWN, MERCHANT, SHOP, POPUP)

/// From where the screen of a pack was opened last; whoever opens it writes this. The products are "starter_pack",
/// "premium_pack", "pro_pack" and "vip_subscription".
inline EFullscreenOrigin& FullscreenOrigin(const std::string& product) {
    static engine::RunLocal<std::map<std::string, EFullscreenOrigin>> origins;
    return (*origins)[product];
}

}  // namespace game
