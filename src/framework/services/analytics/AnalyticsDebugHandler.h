/*
 * Prints analytics events to the log. The component registers itself with the AnalyticManager when
 * enabled and takes itself off when disabled, so in between, each event the manager sends out also
 * becomes one log line.
 */
#pragma once

#include "engine/base/Log.h"
#include "framework/core/registry/Singleton.h"
#include "framework/services/analytics/AnalyticManager.h"

namespace VeskLib {

/// Writes every analytics event to the log while it is enabled.
class AnalyticsDebugHandler : public engine::Component, public IAnalyticsHandler {
    // The manager has to exist by now, so this component must be enabled after the manager's
    // Awake.
    void OnEnable() override { Get<AnalyticManager>()->RegisterAnalyticsHandler(this); }
    void OnDisable() override {
        // The manager can be gone already, for example at shutdown, and then there is no list to
        // leave.
        if (const auto manager = Get<AnalyticManager>()) manager->UnregisterAnalyticsHandler(this);
    }

    void TrackDesignEvent(const std::string& eventName) override { engine::Log::Info("Design Event {}", eventName); }
    void TrackDesignEvent(const std::string& eventName, float data) override {
        engine::Log::Info("Design Event {} with data {}", eventName, data);
    }
    void TrackProgressionEvent(ProgressionStatus status, const std::string& eventName) override {
        engine::Log::Info("Progression Event {} with status {}", eventName, engine::EnumName(status));
    }
    void TrackIAPEvent(const std::string& productId, const std::string& currencyCode, double unitPrice) override {
        engine::Log::Info("IAP Event {} with status {} {}", productId, currencyCode, unitPrice);
    }
};

}  // namespace VeskLib
