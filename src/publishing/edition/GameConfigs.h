#pragma once

#include <string>
#include <vector>

#include "engine/base/Describe.h"

namespace Relay {

/// What one store channel sets. docs/content/publishing.md explains the fields.
struct ChannelConfig {
    std::string channel;
    int initCoin = 0;
    int initGems = 0;
    bool notify = true;
    bool oppoHutui = true;
    bool moregame = false;
    bool allUnlock = false;
    bool wxLogin = false;
    bool skipBanner = false;
    bool skipLoadmsg = false;
    bool skipAd = false;
    bool skipPlaqueAd = false;
    bool tool = false;
    std::string contact_us;

    DESCRIBE(ChannelConfig, (), channel, initCoin, initGems, notify, oppoHutui, moregame, allUnlock, wxLogin,
             skipBanner, skipLoadmsg, skipAd, skipPlaqueAd, tool, contact_us)
};

/// The channel configuration file. Of two entries for one channel the later counts.
struct GameConfigs {
    /// The entry of the platform's channel, else the default one. The choice holds for the run.
    const ChannelConfig& GetConfigOfChannel() const;
    /// The entry "def", else the built-in defaults.
    ChannelConfig DefaultChannelConfig() const;
    /// The chosen entry; the built-in defaults while the file has not been read.
    static ChannelConfig CurrentChannelConfig();

    std::vector<ChannelConfig> configs;

    DESCRIBE(GameConfigs, (), configs)
};

}  // namespace Relay
