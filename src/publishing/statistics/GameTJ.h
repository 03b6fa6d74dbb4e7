#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/RunLocal.h"

/// Level statistics and custom events, for the publisher's platform. Each is logged and sent at once.
namespace Relay::GameTJ {

using EventMap = engine::OrderedMap<std::string, std::string>;
/// Key, value, key, value... An odd last text is ignored.
using Pairs = std::vector<std::string>;

/// By placement, for a platform to raise; the local one doesn't.
inline engine::RunLocal<engine::Event<const std::string&>> onVideoAdShow, onVideoAdPlay, onVideoAdSuccess,
    onVideoAdFail;

/// Also clears the flags of the level before (`GameCtrl::Flags`).
void Level_Enter(int level);
void Level_Enter(const std::string& levelName);
void Level_Fail();
void Level_Succ();

/// A blank label makes it a bare event.
void CustomEvent(const std::string& eventId, const std::string& label = {});
/// An empty map, or one with a blank key, is not sent.
void CustomEvent(const std::string& eventId, const EventMap& map);
void CustomEvent(const std::string& eventId, const std::string& key, const std::string& value, const Pairs& pairs = {});

}  // namespace Relay::GameTJ
