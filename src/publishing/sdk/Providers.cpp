#include "publishing/local/LocalAnalytics.h"
#include "publishing/local/LocalPlatform.h"

// The one place that chooses who fills the publisher's interfaces.
namespace Relay {

IPublisherPlatform& Publisher() {
    return LocalPlatform::Current();
}

IPublisherAnalytics& Analytics() {
    return LocalAnalytics::Current();
}

}  // namespace Relay
