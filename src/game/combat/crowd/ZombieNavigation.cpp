// How a zombie finds the player: to its barricade, through it, and from room to room along the baked paths.
#include <algorithm>

#include "game/Shortcuts.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/navigation/Navigation.h"
#include "game/world/navigation/Room.h"
#include "game/world/navigation/Waypoint.h"

namespace game {
namespace {

using engine::Ref;

bool IsInside(const ZombieInfo& zombie, const Ref<Room>& room) {
    return std::find(zombie.CurrentRooms.begin(), zombie.CurrentRooms.end(), room) != zombie.CurrentRooms.end();
}

float SqrDistanceToTarget(const ZombieInfo& zombie) {
    // Without a target the distance is the largest float, so the radius checks fail.
    return zombie.Target ? engine::SqrDistance(zombie.Target->Position(), zombie.Position())
                         : std::numeric_limits<float>::max();
}

/// The waypoint behind the barricade, if there is one.
Waypoint* WayIn(const Barricade* barricade) {
    const Waypoint* outside = barricade ? barricade->OutsideWaypoint().Get() : nullptr;
    return outside && !outside->ConnectedWaypoint().empty() ? outside->ConnectedWaypoint().front().Get() : nullptr;
}

}  // namespace

bool ZombieInfo::SetWaypoint(Waypoint* waypoint) {
    // True means that the target changed. While the player is the target this succeeds even for
    // the waypoint held last, because Target is compared and not CurrentTargetWaypoint.
    if (!waypoint || Target.Get() == &waypoint->Owner()) return false;
    CurrentTargetWaypoint = waypoint;
    Target = &waypoint->Owner();
    TargetType = ETargetType::WAYPOINT;
    return true;
}

bool ZombieInfo::RefreshTarget() {
    return RefreshTarget(SqrDistanceToTarget(*this));
}

bool ZombieInfo::RefreshTarget(float sqrDistanceToTarget) {
    if (CurrentRooms.empty()) {
        m_isInPlayerRoom = false;
        const Waypoint* waypoint = CurrentTargetWaypoint;
        // In no room yet, it keeps to its current waypoint until within the radius, then turns to
        // the one behind the barricade. With no way in, SetWaypoint gets null and changes nothing.
        return waypoint && sqrDistanceToTarget <= waypoint->WayPointRadiusSqr() && SetWaypoint(WayIn(Barricade));
    }

    const PlayerController* player = Shortcuts::Get<PlayerController>();
    if (!player || player->CurrentRooms.empty()) {
        m_isInPlayerRoom = false;
        return false;
    }

    if (IsInside(*this, player->CurrentRooms.back())) {
        // The target is set just on the call that finds the zombie newly in the player's room;
        // later calls report no change.
        if (std::exchange(m_isInPlayerRoom, true)) return false;
        Target = &player->Owner();
        TargetType = ETargetType::PLAYER;
        return true;
    }

    // One that was shoved out of the player's room has no path that is any good.
    if (std::exchange(m_isInPlayerRoom, false)) IsPlayerPathDirty = true;
    // The flag is cleared whether or not a path is found, and replanned is true only if PlanPath
    // changed the target.
    const bool replanned = std::exchange(IsPlayerPathDirty, false) && PlanPath();
    // A new target makes the distance passed in stale, so it is measured again.
    return FollowPath(replanned ? SqrDistanceToTarget(*this) : sqrDistanceToTarget) || replanned;
}

bool ZombieInfo::PlanPath() {
    const Navigation::PathTable& paths = Shortcuts::Get<Navigation>()->BakedNavigation();
    const auto found = paths.find({Shortcuts::Get<PlayerController>()->ClosestWaypoint(), CurrentRooms.back()});
    if (found == paths.end() || found->second.empty()) return false;

    m_currentPath = found->second;
    const auto current = std::find(m_currentPath.begin(), m_currentPath.end(), CurrentTargetWaypoint);
    // Goes on from the current waypoint when the new path contains it, instead of returning to the
    // start: on a path A, B, C with B current, the index is 1.
    m_waypointPathIndex = current == m_currentPath.end() ? 0 : std::size_t(current - m_currentPath.begin());
    return SetWaypoint(m_currentPath[m_waypointPathIndex]);
}

bool ZombieInfo::FollowPath(float sqrDistanceToTarget) {
    const Waypoint* waypoint = CurrentTargetWaypoint;
    // Adding 1 to the index, not taking 1 from the size, keeps the test right for an empty path,
    // where the unsigned size would wrap round.
    if (!waypoint || TargetType != ETargetType::WAYPOINT || m_waypointPathIndex + 1 >= m_currentPath.size())
        return false;
    // Near isn't enough: the zombie must also be in the waypoint's room before it heads for the
    // next.
    if (sqrDistanceToTarget >= waypoint->WayPointRadiusSqr() || !IsInside(*this, waypoint->Room())) return false;
    return SetWaypoint(m_currentPath[++m_waypointPathIndex]);
}

}  // namespace game
