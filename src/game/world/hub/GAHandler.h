#pragma once

#include "framework/services/analytics/AnalyticManager.h"

namespace game {

/// Passes the game's analytics events on to the publisher's SDK while it is enabled.
class GAHandler : public engine::Component, public VeskLib::IAnalyticsHandler {
public:
    static constexpr int kExecutionOrder = -5000;

    void TrackDesignEvent(const std::string& eventName) override { TrackDesignEvent(eventName, 0); }
    void TrackDesignEvent(const std::string& eventName, float data) override;
    void TrackProgressionEvent(VeskLib::ProgressionStatus status, const std::string& eventName) override;
    void TrackIAPEvent(const std::string& productId, const std::string& currencyCode, double unitPrice) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(GAHandler, ())
};

}  // namespace game
