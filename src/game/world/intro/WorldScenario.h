#pragma once

#include "engine/assets/EventList.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace game {

/// A stop on a scripted walk.
class ScenarioWaypoint : public engine::Component {
public:
    float WaitDelay() const { return m_waitDelay; }
    float Tolerance() const { return m_tolerance; }
    void OnWaypointReached() const { m_onWaypointReached(); }

    /// None on the last.
    engine::Ref<ScenarioWaypoint> NextWaypoint;

private:
    float m_waitDelay = 0;     // seconds
    float m_tolerance = 0.1f;  // the radius of arrival
    engine::EventList m_onWaypointReached;

    DESCRIBE(ScenarioWaypoint, (), m_waitDelay, m_tolerance, NextWaypoint, m_onWaypointReached)
};

/// The intro of the very first level: it takes the input away and walks the player along waypoints, whose events do
/// the rest. In any later level it only raises its skip event, which must leave the scene as the intro would.
class WorldScenario : public engine::Component {
public:
    static bool IsPlayingScenario() { return *s_isPlaying; }
    static void SetPlayingScenario(bool playing) { *s_isPlaying = playing; }

    void StartScenario();
    void SkipScenario() const { m_onScenarioSkip(); }
    void GoToNextWaypoint() { GoTo(m_currentWaypoint->NextWaypoint); }
    void OnScenarioEnd();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void GoTo(engine::Ref<ScenarioWaypoint> waypoint);

    inline static engine::RunLocal<bool> s_isPlaying;

    engine::Ref<engine::Object> m_startPoint;
    engine::Ref<ScenarioWaypoint> m_firstWaypoint;
    engine::EventList m_onScenarioStart;
    engine::EventList m_onScenarioSkip;
    std::vector<std::string> m_hiddenViews;  // by name; they come back at the end

    engine::Ref<ScenarioWaypoint> m_currentWaypoint;
    bool m_isWaiting = false;
    float m_waitTimer = 0;

    DESCRIBE(WorldScenario, (), m_startPoint, m_firstWaypoint, m_onScenarioStart, m_onScenarioSkip, m_hiddenViews)
};

}  // namespace game
