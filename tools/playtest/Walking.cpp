/*
 * Walks the player by holding a finger on the joystick and moving it once a frame. WalkTo presses
 * on a free spot, steers with PushTowards while the distance to the goal keeps falling, and lifts
 * the finger before it reports that the player fell short.
 */
#include "playtest/Walking.h"

#include <fmt/format.h>

#include "engine/canvas/Canvases.h"
#include "engine/platform/Screen.h"
#include "framework/core/input/VirtualJoystick.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

using namespace engine;
using game::Shortcuts::Get;

constexpr float kArrived = 0.15f;  // metres
constexpr float kBrakingDistance = 1;
constexpr float kLeastPush = 0.3f;  // of the joystick's radius
constexpr float kProgress = 0.05f;
constexpr double kPatience = 2;  // seconds without that much progress

}  // namespace

Vec2 PlayerPlace() {
    return OnGround(Get<game::PlayerController>()->Position());
}

std::optional<Vec2> FreeSpot() {
    for (const float height : {0.4f, 0.5f, 0.6f, 0.3f, 0.7f}) {
        if (!Canvases::IsOverUi(Vec2(0.5f, height) * Screen::Size())) return Vec2(0.5f, height);
    }
    return std::nullopt;
}

void PushTowards(Session& session, Vec2 way) {
    const VeskLib::VirtualJoystick& joystick = *Get<VeskLib::VirtualJoystick>();
    // 2 m away is a full push, 0.5 m half of one, and 0.1 m still 0.3, so that the player slows
    // down near the goal but is still pushed on.
    const float push = Clamp(Length(way) / kBrakingDistance, kLeastPush, 1.0f);
    session.MoveTo((joystick.JoystickOrigin() + Normalized(way) * push * joystick.JoystickSizeInPx()) / Screen::Size());
}

void WalkTo(Session& session, Vec2 place) {
    session.RequireRunning();
    if (!Get<game::PlayerController>()) throw Failure("there is no player yet");
    const std::optional<Vec2> spot = FreeSpot();
    if (!spot) throw Failure("the screen is covered, so the joystick can't be reached");
    session.Press(*spot);

    float nearest = Length(place - PlayerPlace());
    double deadline = session.SimulatedSeconds() + kPatience;
    for (Vec2 way; Length(way = place - PlayerPlace()) > kArrived && session.SimulatedSeconds() < deadline;) {
        // From 5 m, 4.97 m is not progress but 4.94 m is, and gives 2 s more; shuffling on the
        // spot thus runs out of time.
        if (Length(way) < nearest - kProgress) {
            nearest = Length(way);
            deadline = session.SimulatedSeconds() + kPatience;
        }
        PushTowards(session, way);
    }
    // Read before Release, which runs one more frame in which the place could change.
    const Vec2 reached = PlayerPlace();
    session.Release();
    if (Length(place - reached) > kArrived) {
        throw Failure(fmt::format("the player got no further than {:.1f} {:.1f}", reached.x, reached.y));
    }
}

}  // namespace playtest
