/*
 * Starts the intro or raises its skip event, then leads the player from waypoint to waypoint until
 * one has no successor. The current waypoint doubles as the sign that a walk is under way: Update
 * and OnDestroy do nothing without it. Whatever StartScenario blocks or hides, OnScenarioEnd gives
 * back.
 */
#include "game/world/intro/WorldScenario.h"

#include "engine/base/Time.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/world/hud/InputBlocker.h"
#include "game/world/tutorial/FTUEManager.h"
#include "game/world/worlds/SCameraFollower.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void WorldScenario::Start() {
    const bool isNewcomer = LevelManager().CurrentLevelIndex() == 0 && !FTUEManager::IsFinished();
    const bool hasViews = IsSingletonSet<VeskLib::UIViewManager>();  // a world may stand in a scene without any
    isNewcomer&& hasViews ? StartScenario() : SkipScenario();
}

void WorldScenario::StartScenario() {
    SetPlayingScenario(true);
    m_onScenarioStart();
    Get<InputBlocker>()->SetInputBlocked(true);
    Get<PlayerController>()->Teleport(m_startPoint->Position());
    Get<SCameraFollower>()->ForceUpdate = true;
    for (const std::string& view : m_hiddenViews) Get<VeskLib::UIViewManager>()->HideView(view, true);
    GoTo(m_firstWaypoint);
}

void WorldScenario::GoTo(Ref<ScenarioWaypoint> waypoint) {
    m_currentWaypoint = waypoint;
    waypoint ? Get<PlayerController>()->Movement().MoveTo(waypoint->Position()) : OnScenarioEnd();
}

void WorldScenario::Update() {
    if (m_isWaiting) m_waitTimer += Time::Delta();
    if (!m_currentWaypoint) return;
    const Vec3 offset = Flat(Get<PlayerController>()->Position() - m_currentWaypoint->Position());
    if (Length(offset) > m_currentWaypoint->Tolerance()) return;

    // The flag lets the arrival event fire once per stop, and the timer restarts there. A delay of
    // 0 moves on in the same frame; a delay of 1 s at 0.25 s a frame moves on four frames later.
    if (!std::exchange(m_isWaiting, true)) {
        m_waitTimer = 0;
        m_currentWaypoint->OnWaypointReached();
    }
    if (m_waitTimer < m_currentWaypoint->WaitDelay()) return;
    m_isWaiting = false;
    GoToNextWaypoint();
}

void WorldScenario::OnScenarioEnd() {
    SetPlayingScenario(false);
    Get<InputBlocker>()->SetInputBlocked(false);
    for (const std::string& view : m_hiddenViews) Get<VeskLib::UIViewManager>()->ShowView(view);
}

// Covers a scene that is torn down in mid-walk, when OnScenarioEnd has not run. The blocker may
// already be gone by then.
void WorldScenario::OnDestroy() {
    if (!m_currentWaypoint) return;
    SetPlayingScenario(false);
    if (const auto blocker = Get<InputBlocker>()) blocker->SetInputBlocked(false);
}

}  // namespace game
