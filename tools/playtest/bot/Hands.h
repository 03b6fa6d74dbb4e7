#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace playtest {

class Session;

/// Something came between the bot and its errand: a popup, a scripted scene, the start of a level.
class Interruption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bot's one finger, on the joystick or on a button.
class Hands {
public:
    using Condition = std::function<bool()>;

    explicit Hands(Session& session) : m_session(session) {}

    /// One frame of walking towards a place, or of standing in it. Throws Interruption when the screen is covered.
    void Steer(engine::Vec2 place);
    void LetGo();
    void Wait(double seconds);
    /// Throws Interruption, naming `what`, when it doesn't come about in time.
    void Await(const std::string& what, const Condition& condition, double seconds = 4);

    /// Walks through the lobby round whatever is in the way, by elevator if need be, and keeps out of other circles.
    /// It stops early once `isThere` holds. Throws Interruption when it can't go on.
    void GoTo(engine::Vec2 place, const Condition& isThere = {});
    /// A merchant's sheet hides the lobby's lower buttons for as long as the player stands in its circle.
    void StepOffCircles();

    /// Whether a tap would reach that button and be answered.
    static bool CanTap(const engine::Object& button);
    /// These wait for the button to appear and to come to rest; the first also scrolls to it.
    void Tap(engine::Ref<engine::Object> button);
    void Tap(const std::string& element);
    /// Takes the way out of the topmost view that costs nothing and plays no video; false when it sees none.
    bool Dismiss();

private:
    void Follow(const std::vector<engine::Vec2>& way, const Condition& isThere);
    void ScrollTo(engine::Object& element);
    void Ride(const engine::Object& elevator);

    Session& m_session;
    bool m_isDown = false;
};

}  // namespace playtest
