#pragma once

#include "engine/base/Log.h"

namespace Relay {

/// A subscriber that can say who it is.
struct NamedAction {
    std::string type;
    std::string method;
    std::function<void()> call;
};

/// Calls each subscriber on its own: one that throws is named in the log, and the others still run.
inline void dealEventAction(std::vector<NamedAction> subscribers, std::string_view eventName) {
    for (const auto& [type, method, call] : subscribers) {
        engine::Log::Info("EscapeKey ACTION: [{}.{}]", type, method);
        try {
            call();
        } catch (const std::exception&) {
            engine::Log::Error("{} event invoke exception, Please REMOVE the action rightly. ACTION: [{}.{}]",
                               eventName, type, method);
        }
    }
}

}  // namespace Relay
