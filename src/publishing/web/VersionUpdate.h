#pragma once

#include <string>

#include "engine/base/Event.h"

namespace Relay {

/// What the platform last said about a newer version of the game.
struct VersionUpdate {
    static constexpr const char* kDefVersionDesc = "检测到新版本，更多有趣内容等你来更新！";

    static VersionUpdate& Current();
    /// Asks now. The details of the newer version change only when there is one.
    void CheckVersionUpdate();

    std::string currVersion;
    bool haveNewVersion = false;
    std::string newVersion;
    std::string newVersionDesc;
    std::string newVersionUrl = "about:blank";
    bool forceUpdate = false;
    engine::Event<> onVersionChecked;
};

}  // namespace Relay
