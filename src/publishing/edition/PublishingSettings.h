#pragma once

#include "framework/core/registry/SettingsSingleton.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

/// The publisher's hosts, keys and test identities. A service whose host is empty makes no request.
class PublishingSettings : public VeskLib::SettingsSingleton<PublishingSettings> {
public:
    static PublishingSettings& Current() { return *VeskLib::Get<PublishingSettings>(); }

    std::string timeHost;  ///< With its scheme, as is the next.
    std::string locationHost;
    std::string locationKey;
    /// The platform's projects for which the test tools are on.
    std::vector<std::string> testProjectIds;
    SocialUser testLogin;

    DESCRIBE(PublishingSettings, (), timeHost, locationHost, locationKey, testProjectIds, testLogin)
};

}  // namespace Relay
