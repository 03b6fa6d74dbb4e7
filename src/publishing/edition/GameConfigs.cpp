/*
 * Picks the channel's entry from the parsed configuration and keeps it for the run.
 * CurrentChannelConfig can be asked at any time: it answers from the kept choice, then from the
 * file that GameCtrl holds, then with the built-in defaults. That last answer is not kept, so a
 * later call can still pick the real entry.
 */
#include "publishing/edition/GameConfigs.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/storage/Json.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

using namespace engine;

namespace {

RunLocal<std::optional<ChannelConfig>> chosen;

std::optional<ChannelConfig> FindEntry(const std::vector<ChannelConfig>& configs, const std::string& channel) {
    // The search runs backwards, so the later of two entries wins: with "def" at positions 0 and
    // 3, the one at 3 is returned.
    const auto found = std::ranges::find(configs.rbegin(), configs.rend(), channel, &ChannelConfig::channel);
    if (IsBlank(channel) || found == configs.rend()) return std::nullopt;
    return *found;
}

}  // namespace

const ChannelConfig& GameConfigs::GetConfigOfChannel() const {
    if (!*chosen) {
        const std::string& channel = Publisher().Identity().channel;
        *chosen = FindEntry(configs, channel).value_or(DefaultChannelConfig());
        Log::Info("@@@@@@@ set current config: channel {} config : {}", channel, ToJson(**chosen));
    }
    return **chosen;
}

ChannelConfig GameConfigs::DefaultChannelConfig() const {
    return FindEntry(configs, "def").value_or(ChannelConfig());
}

ChannelConfig GameConfigs::CurrentChannelConfig() {
    if (*chosen) return **chosen;
    if (const auto& file = GameCtrl::inst().gameConfig) return file->GetConfigOfChannel();
    Log::Info("@@@@@@@ set def config: {}", ToJson(ChannelConfig()));
    return {};
}

}  // namespace Relay
