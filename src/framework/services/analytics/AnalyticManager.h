#pragma once

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/core/save/ModuleRecord.h"

namespace VeskLib {

BOOST_DEFINE_ENUM_CLASS(ProgressionStatus, Undefined, Start, Complete, Fail)

/// A destination of analytics events. It must be an `engine::Tracked`.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    virtual void TrackDesignEvent(const std::string& eventName) = 0;
    virtual void TrackDesignEvent(const std::string& eventName, float data) = 0;
    virtual void TrackProgressionEvent(ProgressionStatus status, const std::string& eventName) = 0;
    virtual void TrackIAPEvent(const std::string& productId, const std::string& currencyCode, double unitPrice) = 0;
};

struct AnalyticsSaveData : ModuleRecord<AnalyticsSaveData> {
    float TotalGameTime = 0;  ///< Seconds in the foreground, over all sessions.
    int SessionAmount = 0;
    engine::DateTime LastSessionDate = engine::DateTime::Now();  ///< When the record was made; never updated.

    DESCRIBE(AnalyticsSaveData, (), TotalGameTime, SessionAmount, LastSessionDate)
};

/// Hands every analytics event to the handlers, in the order they registered, and counts sessions and playing time.
/// What a handler throws reaches the reporter.
class AnalyticManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -9999;
    using ProgressionStatus = VeskLib::ProgressionStatus;

    void RegisterAnalyticsHandler(IAnalyticsHandler* handler) { m_analyticsHandlers.emplace_back(handler); }
    void UnregisterAnalyticsHandler(IAnalyticsHandler* handler);

    void TrackDesignEvent(const std::string& eventName);
    void TrackDesignEvent(const std::string& eventName, float data);
    void TrackProgressionEvent(ProgressionStatus status, const std::string& eventName);
    void TrackIAPEvent(const std::string& productId, const std::string& currencyCode, double unitPrice);

    VeskLib::AnalyticsSaveData& AnalyticsSaveData() const { return *m_record; }

private:
    void Awake() override;
    void Start() override { StartSession(); }
    void Update() override;
    void OnApplicationPause(bool paused) override { paused ? EndSession() : StartSession(); }
    void OnApplicationQuit() override { EndSession(); }
    void StartSession();
    void EndSession();
    void Tell(const std::function<void(IAnalyticsHandler&)>& tell) const;

    std::shared_ptr<VeskLib::AnalyticsSaveData> m_record;
    std::vector<engine::Ref<IAnalyticsHandler>> m_analyticsHandlers;
    engine::DateTime m_sessionStartTime = engine::DateTime::Now();
    int m_lastSessionEndNumber = -1;
};

}  // namespace VeskLib
