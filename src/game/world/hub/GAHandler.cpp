/*
 * Signs up with the analytics manager while enabled and passes each event it is handed to the
 * relay's analytics object.
 */
#include "game/world/hub/GAHandler.h"

#include "game/Shortcuts.h"
#include "publishing/sdk/IPublisherAnalytics.h"

namespace game {

using namespace Shortcuts;

void GAHandler::OnEnable() {
    Get<VeskLib::AnalyticManager>()->RegisterAnalyticsHandler(this);
}

void GAHandler::OnDisable() {
    // The lookup may come back empty here, so it is tested first; OnEnable needs the manager to
    // exist.
    if (const auto analytics = Get<VeskLib::AnalyticManager>()) analytics->UnregisterAnalyticsHandler(this);
}

void GAHandler::TrackDesignEvent(const std::string& eventName, float data) {
    Relay::Analytics().NewDesignEvent(eventName, data);
}

void GAHandler::TrackProgressionEvent(VeskLib::ProgressionStatus status, const std::string& eventName) {
    Relay::Analytics().NewProgressionEvent(status, eventName);
}

void GAHandler::TrackIAPEvent(const std::string& productId, const std::string& currencyCode, double unitPrice) {
    // The value sent is the level counted from one, so index 4 goes out as 5. This design event
    // comes on top of the business event below.
    TrackDesignEvent("IAP:" + productId + ":Success", static_cast<float>(LevelManager().CurrentLevelIndex() + 1));
    Relay::Analytics().NewBusinessEvent(productId, currencyCode, unitPrice);
}

}  // namespace game
