#pragma once

#include <string>

#include "engine/base/Describe.h"
#include "publishing/core/Callback.h"

namespace Relay {

/// How an ad request ended, in the platform's own codes.
enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
BOOST_DESCRIBE_ENUM(ADResult, NotReady, Success, Failed)

struct AdResultRecord {
    std::string placement;
    ADResult result = ADResult::NotReady;
    int ecpm = 0;
    bool playAgain = false;  ///< The user took the platform's offer of a further video.
};

using AdResultHandler = Callback<const AdResultRecord&>;

}  // namespace Relay
