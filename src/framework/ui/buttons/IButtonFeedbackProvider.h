#pragma once

#include "engine/base/Describe.h"

namespace VeskLib {

/// Also known as `UIButton::FeedbackType`.
BOOST_DEFINE_ENUM_CLASS(ButtonFeedbackType, SUCCESS, FAILURE, USER_DEFINED_1, USER_DEFINED_2, USER_DEFINED_3)

/// A component that tells a button which feedback a click deserves. It is asked before the click has any effect.
class IButtonFeedbackProvider {
public:
    virtual ~IButtonFeedbackProvider() = default;
    virtual ButtonFeedbackType GetFeedback() = 0;
};

}  // namespace VeskLib
