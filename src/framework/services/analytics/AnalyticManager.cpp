/*
 * Counts play sessions, adds up playing time and passes each event to the registered handlers
 * through Tell. Start and a return from pause open a session; pause and quit close it. The count
 * and the time live in the record that Awake loads, so Awake has to run before Update and
 * StartSession.
 */
#include "framework/services/analytics/AnalyticManager.h"

#include "engine/base/Time.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {

using namespace engine;

namespace {

// Session 99 is the last one reported; later ones are still counted.
constexpr int kFirstUnreportedSession = 100;
constexpr float kSuspendedFrame = 5;  // seconds; so long a frame was not played

}  // namespace

void AnalyticManager::Awake() {
    InitSingleton(this);
    m_record = VeskLib::AnalyticsSaveData::LoadOrDefault();
}

void AnalyticManager::Update() {
    // A frame of 0.02 seconds adds 0.02, one of 6 seconds adds nothing.
    if (Time::RealDelta() < kSuspendedFrame) m_record->TotalGameTime += Time::RealDelta();
}

void AnalyticManager::StartSession() {
    m_sessionStartTime = DateTime::Now();
    const int session = ++m_record->SessionAmount;
    if (session >= kFirstUnreportedSession) return;
    if (session == 1) TrackDesignEvent("GameLaunched");
    TrackDesignEvent(fmt::format("Session:{}:Started", session),
                     static_cast<float>((m_sessionStartTime - m_record->LastSessionDate).TotalMinutes()));
}

void AnalyticManager::EndSession() {
    const int session = m_record->SessionAmount;
    // Pause followed by quit calls this twice for one session, and the second call stops here. The
    // starting value -1 matches no session number.
    if (session == m_lastSessionEndNumber || session >= kFirstUnreportedSession) return;
    TrackDesignEvent(fmt::format("Session:{}:Ended", session),
                     static_cast<float>((DateTime::Now() - m_sessionStartTime).TotalSeconds()));
    m_lastSessionEndNumber = session;
}

void AnalyticManager::UnregisterAnalyticsHandler(IAnalyticsHandler* handler) {
    // Only the first match goes, so a handler registered twice is still told once per event. An
    // unknown handler changes nothing.
    const auto first = std::ranges::find(m_analyticsHandlers, handler, &Ref<IAnalyticsHandler>::Get);
    if (first != m_analyticsHandlers.end()) m_analyticsHandlers.erase(first);
}

void AnalyticManager::Tell(const std::function<void(IAnalyticsHandler&)>& tell) const {
    // The loop runs over a copy, so a handler may register or unregister handlers while being
    // told. An empty Ref is skipped.
    for (const Ref<IAnalyticsHandler>& handler : std::vector(m_analyticsHandlers)) {
        if (handler) tell(*handler);
    }
}

void AnalyticManager::TrackDesignEvent(const std::string& eventName) {
    Tell([&](IAnalyticsHandler& handler) { handler.TrackDesignEvent(eventName); });
}

void AnalyticManager::TrackDesignEvent(const std::string& eventName, float data) {
    Tell([&](IAnalyticsHandler& handler) { handler.TrackDesignEvent(eventName, data); });
}

void AnalyticManager::TrackProgressionEvent(ProgressionStatus status, const std::string& eventName) {
    Tell([&](IAnalyticsHandler& handler) { handler.TrackProgressionEvent(status, eventName); });
}

void AnalyticManager::TrackIAPEvent(const std::string& productId, const std::string& currencyCode, double unitPrice) {
    Tell([&](IAnalyticsHandler& handler) { handler.TrackIAPEvent(productId, currencyCode, unitPrice); });
}

}  // namespace VeskLib
