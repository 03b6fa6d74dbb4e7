/*
 * Works the lobby with one simulated finger that either holds the joystick or taps a button. A
 * walk surveys the floor, turns it into a list of corners and steers towards them step by step,
 * with an elevator ride in between when no way leads straight to the goal. A tap scrolls to its
 * button and waits until it rests. `m_isDown` tells whether the joystick is held, and waiting or
 * tapping lets go of it first. Time limits count simulated seconds, and running out of one throws
 * Interruption.
 */
#include "playtest/bot/Hands.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/core/input/VirtualJoystick.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/screens/trials/TryTank.h"
#include "game/world/elevator/Elevator.h"
#include "game/world/elevator/ElevatorTrigger.h"
#include "game/world/merchants/StartLevelTrigger.h"
#include "game/world/sections/SectionUnlockerTrigger.h"
#include "game/world/upgrades/FloorCircle.h"
#include "playtest/Elements.h"
#include "playtest/Session.h"
#include "playtest/Walking.h"
#include "playtest/bot/Floor.h"
#include "publishing/panels/MyRewardAdButton.h"

namespace playtest {
namespace {

using namespace engine;
using game::Shortcuts::Get;

constexpr float kArrived = 0.2f;  // metres
constexpr float kCornerCut = 0.35f;
constexpr float kCircleReach = 1.7f;  // from its middle, to where the player touches it
// Charged for each cell entered: at half a metre a cell, 3 metres inside a circle enter about 6
// cells and count as some 30 metres more, so a shorter detour wins.
constexpr float kCircleToll = 5;
constexpr double kPatience = 3;  // seconds for a few metres
constexpr double kRideSeconds = 10;
constexpr double kSettleSeconds = 0.15;

/// The buttons that leave a view, the better first.
constexpr std::string_view kWaysOut[] = {"Skip",     "EnterArena", "OpenChests", "Claim", "Collect",
                                         "Continue", "FlyOn",      "NoThanks",   "Later", "Stay",
                                         "Close",    "BackToBase", "GiveUp"};

template <class Trigger>
void AddPlaces(std::vector<Vec2>& places) {
    for (const Ref<Trigger>& trigger : Scenes::FindAll<Trigger>()) places.push_back(OnGround(trigger->Position()));
}

/// The places where something happens to a player who steps there.
std::vector<Vec2> Circles() {
    std::vector<Vec2> circles;
    AddPlaces<game::FloorCircle>(circles);
    AddPlaces<game::SectionUnlockerTrigger>(circles);
    AddPlaces<game::StartLevelTrigger>(circles);
    AddPlaces<game::ElevatorTrigger>(circles);
    AddPlaces<game::TryTank>(circles);
    return circles;
}

bool Touches(const std::vector<Vec2>& circles, Vec2 place) {
    return std::ranges::any_of(circles, [place](Vec2 circle) { return Length(circle - place) < kCircleReach; });
}

/// The ways from `start`, with a toll on every circle but the one at `goal`.
Floor::Field WaysFrom(const Floor& floor, Vec2 start, Vec2 goal) {
    std::vector<Vec2> circles = Circles();
    // The goal's own circle must stay free of toll. The others cost a finite toll rather than
    // `kFar`, so a way through them remains when there is no other.
    std::erase_if(circles, [goal](Vec2 circle) { return Length(circle - goal) < 1; });
    return floor.Spread({{floor.NearestCell(start)}}, [&](Floor::Cell cell, float) {
        return Touches(circles, floor.PlaceOf(cell)) ? kCircleToll : 0;
    });
}

Floor::Field WaysFromPlayer(const Floor& floor, Vec2 goal) {
    return WaysFrom(floor, PlayerPlace(), goal);
}

std::vector<Vec2> WayTo(const Floor& floor, Vec2 place) {
    const Floor::Cell goal = floor.NearestCell(place);
    if (std::vector<Vec2> way = floor.WayTo(goal, WaysFromPlayer(floor, place)); !way.empty()) return way;
    // The player may stand where only a narrow gap leads on, behind furniture or a guard's nest.
    const Floor::Field toGoal = floor.Spread({{goal}});
    // `toGoal` is spread without tolls and only tells which cells connect to the goal. The squeeze
    // may end at any of these, and the rest is planned from there.
    std::vector<Vec2> way =
        floor.SqueezeTo(PlayerPlace(), [&](Floor::Cell cell) { return toGoal.distance[cell] != Floor::kFar; });
    if (way.empty()) return way;
    const std::vector<Vec2> rest = floor.WayTo(goal, WaysFrom(floor, way.back(), place));
    way.insert(way.end(), rest.begin(), rest.end());
    return way;
}

std::optional<Vec2> PointOf(const Object* button) {
    for (const Tappable& element : Canvases::Tappables()) {
        if (element.object.Get() == button && element.reachable && element.interactable) return element.point;
    }
    return std::nullopt;
}

}  // namespace

void Hands::Steer(Vec2 place) {
    const Vec2 way = place - PlayerPlace();
    if (Length(way) < kArrived) return m_isDown ? LetGo() : m_session.Frames();
    // A finger that is down while the joystick has no origin steers nothing, so it is lifted and
    // pressed on a free spot again. The push then begins with the next call.
    if (m_isDown && Get<VeskLib::VirtualJoystick>()->IsJoyStickOriginSet()) return PushTowards(m_session, way);
    LetGo();
    const std::optional<Vec2> spot = FreeSpot();
    if (!spot) throw Interruption("the screen is covered");
    m_session.Press(*spot);
    m_isDown = true;
}

void Hands::LetGo() {
    if (std::exchange(m_isDown, false)) m_session.Release();
}

void Hands::Wait(double seconds) {
    LetGo();
    m_session.Wait(seconds);
}

void Hands::Await(const std::string& what, const Condition& condition, double seconds) {
    constexpr double kGlance = 0.1;
    // The condition is tested before the clock, so one that already holds costs no time and leaves
    // the finger as it is, and one that comes true during the last glance still counts.
    for (const double end = m_session.SimulatedSeconds() + seconds; !condition(); Wait(kGlance)) {
        if (m_session.SimulatedSeconds() > end) throw Interruption("waited in vain for " + what);
    }
}

void Hands::GoTo(Vec2 place, const Condition& isThere) {
    const Floor floor;
    if (const auto way = WayTo(floor, place); !way.empty()) return Follow(way, isThere);
    for (const auto& platform : Scenes::FindAll<game::ElevatorTrigger>()) {
        const auto elevator = platform->Owner().GetComponentInParent<game::Elevator>();
        const std::vector<Vec2> way = WayTo(floor, OnGround(platform->Position()));
        if (elevator->IsLocked() || way.empty()) continue;
        // This walk ends when the player is held for the ride. `isThere` concerns the final place
        // and isn't asked here.
        Follow(way, [] { return Get<game::PlayerController>()->PreventMove.HasToken(); });
        Ride(elevator->Owner());
        // After the ride `floor` is out of date, so the rest is planned on a new survey. One ride
        // is all that a call tries.
        if (const auto rest = WayTo(Floor(), place); !rest.empty()) return Follow(rest, isThere);
        break;
    }
    throw Interruption(fmt::format("there is no way to {:.1f} {:.1f}", place.x, place.y));
}

void Hands::StepOffCircles() {
    const std::vector<Vec2> circles = Circles();
    if (!Touches(circles, PlayerPlace())) return;
    const Floor floor;
    const Floor::Field ways = WaysFromPlayer(floor, PlayerPlace());
    const auto walkToClear = [&](Floor::Cell cell) {
        return Touches(circles, floor.PlaceOf(cell)) ? Floor::kFar : ways.distance[cell];
    };
    // Cells inside a circle count as infinitely far, so the minimum is the nearest clear one. If
    // none can be reached it is cell 0, to which no way leads, and Follow then just lets go.
    Follow(floor.WayTo(std::ranges::min(std::views::iota(0, floor.CellCount()), {}, walkToClear), ways), {});
}

void Hands::Ride(const Object& elevator) {
    constexpr double kWalkOutSeconds = 1.5;
    const game::PlayerController& player = *Get<game::PlayerController>();
    // The hold has to be seen first: before it begins, the second wait would take the ride for
    // finished.
    Await("the ride in " + elevator.Name(), [&] { return player.PreventMove.HasToken(); });
    Await(
        "the end of the ride", [&] { return !player.PreventMove.HasToken(); }, kRideSeconds);
    Wait(kWalkOutSeconds);
}

// The time limit starts afresh at each corner. Arrival ends the walk even if `isThere` doesn't
// hold yet, so a caller that depends on it has to await it afterwards.
void Hands::Follow(const std::vector<Vec2>& way, const Condition& isThere) {
    for (const Vec2& corner : way) {
        const bool isLast = &corner == &way.back();
        const double end = m_session.SimulatedSeconds() + kPatience;
        while (Length(corner - PlayerPlace()) > (isLast ? kArrived : kCornerCut)) {
            if (isThere && isThere()) return LetGo();
            if (game::Shortcuts::GameStateManager()->State() != VeskLib::EGameState::LOBBY) {
                throw Interruption("the lobby is gone");
            }
            if (m_session.SimulatedSeconds() > end) {
                throw Interruption(fmt::format("the walk to {:.1f} {:.1f} is blocked", way.back().x, way.back().y));
            }
            // Aiming past a corner keeps the pace up.
            Steer(isLast ? corner : corner + Normalized(corner - PlayerPlace()));
        }
    }
    LetGo();
}

bool Hands::CanTap(const Object& button) {
    return PointOf(&button).has_value();
}

void Hands::ScrollTo(Object& element) {
    constexpr int kMostDrags = 20;
    constexpr float kDragLength = 0.3f;  // of the list's height
    constexpr double kDragSeconds = 0.6, kCoastSeconds = 0.5;
    const auto list = element.GetComponentInParent<ScrollView>();
    // The wait comes first so that a coasting list can settle. A drag covers at most 0.3 of the
    // list's height: in a window 500 pixels tall, an element 400 pixels from the middle is pulled
    // by 150. After the last drag it gives up silently, and the wait in Tap decides.
    for (int drag = 0; list && drag < kMostDrags; ++drag) {
        Wait(kCoastSeconds);
        if (!element.IsActive() || CanTap(element)) return;
        const Rect window = RectTransform::Of(list->Owner()).ScreenRect();
        const Vec2 way = window.Center() - RectTransform::Of(element).ScreenRect().Center();
        const Vec2 end = window.Center() + ClampLength(way, window.size.y * kDragLength);
        m_session.Drag(window.Center() / Screen::Size(), end / Screen::Size(), kDragSeconds);
    }
}

void Hands::Tap(Ref<Object> button) {
    LetGo();
    ScrollTo(*button);
    std::optional<Vec2> point;
    Await(button->Path(), [&] {
        // Rest means two looks in a row less than 4 pixels apart. The first look has nothing to
        // compare with, and one that misses the button starts the comparison over, so `point` is
        // set once Await returns.
        const std::optional<Vec2> before = std::exchange(point, PointOf(button.Get()));
        constexpr float kAtRest = 4;  // pixels
        return before && point && Length(*point - *before) < kAtRest;
    });
    m_session.TapAt(*point / Screen::Size());
    Wait(kSettleSeconds);
}

void Hands::Tap(const std::string& element) {
    Await(element, [&] { return playtest::CanTap(element); });
    Tap(ObjectOfElement(element));
}

bool Hands::Dismiss() {
    const std::vector<Tappable> elements = Canvases::Tappables();
    // The names are the outer loop, so the order of `kWaysOut` decides between buttons, not their
    // order on the canvas.
    for (const std::string_view name : kWaysOut) {
        for (const Tappable& element : elements) {
            if (!element.reachable || !element.interactable || element.object->Name() != name) continue;
            if (element.object->GetComponent<Relay::MyRewardAdButton>()) continue;
            Tap(element.object);
            return true;
        }
    }
    return false;
}

}  // namespace playtest
