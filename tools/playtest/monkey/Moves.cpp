/*
 * Drives a running game with random input, one move at a time, through the Session. MakeOne draws
 * a move by weight, runs it and then pauses for a random moment; if the game has quit it restarts
 * it instead. The draws, points, pauses and lengths come from one generator, so their order is
 * part of what a seed means. Moves announce themselves before they act, which keeps Latest() on
 * the move under way when an error turns up. Several fall back on one another: VisitTrigger on
 * Roam, and Roam on TapElement.
 */
#include "playtest/monkey/Moves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvases.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "playtest/Session.h"
#include "playtest/Walking.h"
#include "playtest/bot/Bot.h"

namespace playtest {
namespace {

using namespace engine;

// Seconds.
constexpr double kInstant = Session::kFrame;
constexpr double kMinute = 60;
constexpr double kDay = 24 * 60 * kMinute;

constexpr float kHalf = 0.5f;

}  // namespace

// A Failure leaves this method only while the game is still running. If the move made the game
// quit, the Failure is swallowed and the next call restarts the game.
void Moves::MakeOne() {
    struct Kind {
        int weight;
        void (Moves::*make)();
    };
    // The weights add up to 956, so TapElement has about 42 chances in 100 and Restart fewer than
    // one. Changing a weight or the order of the rows changes what a given seed plays.
    static constexpr Kind kKinds[] = {
        {400, &Moves::TapElement},
        {100, &Moves::TapElementTwice},
        {50, &Moves::TapAnywhere},
        {30, &Moves::HoldElement},
        {50, &Moves::Drag},
        {40, &Moves::Roam},
        {90, &Moves::VisitTrigger},
        {25, &Moves::PressBack},
        {60, &Moves::Idle},
        {20, &Moves::LoseFocus},
        {15, &Moves::JumpClock},
        {6, &Moves::Restart},
        {10, &Moves::LetBotPlay},
        {50, &Moves::LetBotPlayToNextView},
        {10, &Moves::LetBotFindLobby},
    };
    if (!m_session.IsRunning()) return Restart();
    int total = 0;
    for (const Kind& kind : kKinds) total += kind.weight;
    const Kind* kind = kKinds;
    // Walks down the table, taking off each weight that the lot reaches. A lot of 520 becomes 120
    // after the first row and 20 after the second, which is below 50, so TapAnywhere is made.
    for (int lot = m_random.Range(0, total); lot >= kind->weight; ++kind) lot -= kind->weight;
    try {
        (this->*kind->make)();
    } catch (const Failure&) {
        if (m_session.IsRunning()) throw;  // otherwise the move was cut short by an exit button
    }
    // The pause is drawn between one frame and a second, so that the next move may catch an
    // animation halfway or find the screen at rest.
    m_session.Wait(AnyScale(kInstant, 1));
}

void Moves::TapElement() {
    m_session.TapAt(AimAtElement("tap"));
}

void Moves::TapElementTwice() {
    // Aimed once, so that the second tap lands on the same spot even if the first has replaced
    // what was there.
    const Vec2 point = AimAtElement("double tap");
    m_session.Press(point);
    m_session.Release();
    // Taking a frame off again lets the shortest gap be no wait at all.
    m_session.Wait(AnyScale(kInstant, 0.3) - kInstant);
    m_session.Press(point);
    m_session.Release();
}

void Moves::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Announce(fmt::format("tap {:.2f} {:.2f}", point.x, point.y));
    m_session.TapAt(point);
}

/// The screen may well change under the finger.
void Moves::HoldElement() {
    m_session.Press(AimAtElement("hold"));
    m_session.Wait(AnyScale(0.2, 3));
    // Half of the holds stay plain; a quarter press back and a quarter lose focus while the finger
    // is down. Latest() then names that inner move instead of the hold.
    if (Chance(kHalf)) Chance(kHalf) ? PressBack() : LoseFocus();
    m_session.Release();
}

void Moves::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Announce(fmt::format("drag {:.2f} {:.2f} {:.2f} {:.2f}", from.x, from.y, to.x, to.y));
    m_session.Drag(from, to, AnyScale(kInstant, 1));
}

/// Walks blindly, so into circles, walls and zombies.
void Moves::Roam() {
    constexpr float kPush = 0.2f;  // of the screen
    constexpr int kMostTurns = 3;
    const std::optional<Vec2> spot = FreeSpot();
    if (!spot) return TapElement();
    Announce("roam");
    m_session.Press(*spot);
    // The count includes zero, so a draw of 0 to 2 makes one to three turns.
    for (int turns = m_random.Range(0, kMostTurns); turns >= 0; --turns) {
        // Each turn is measured from the spot first pressed and not from the last one, so the
        // finger stays within a fifth of the screen of it.
        m_session.MoveTo(*spot + m_random.InsideUnitCircle() * kPush);
        m_session.Wait(AnyScale(0.3, 2));
    }
    m_session.Release();
}

/// Blind steps would seldom find a merchant, a chest or a building site.
void Moves::VisitTrigger() {
    std::vector<Ref<Collider>> triggers = Scenes::FindAll<Collider>();
    std::erase_if(triggers, [](const Ref<Collider>& collider) { return !collider->IsTrigger(); });
    // The test for an empty list must come before the draw below, which needs at least one trigger
    // to pick from.
    if (triggers.empty() || !FreeSpot() || Bot::IsInLevel()) return Roam();
    const Collider& trigger = *triggers[m_random.Range(0, static_cast<int>(triggers.size()))];
    Announce("walk to " + trigger.Owner().Path());
    Hands hands(m_session);
    try {
        hands.GoTo(OnGround(trigger.Position()));
    } catch (const Interruption&) {
        hands.LetGo();  // wherever it has got to will do
    }
}

void Moves::PressBack() {
    Announce("back");
    m_session.PressKey(Key::Escape);
}

void Moves::Idle() {
    Announce("wait");
    m_session.Wait(AnyScale(0.5, 5));
}

void Moves::LoseFocus() {
    Announce("focus off and on");
    m_session.SetFocus(false);
    m_session.Wait(AnyScale(kInstant, 5));
    // In half of the cases the clock moves while the game is out of focus, so that it comes back
    // to a different time.
    if (Chance(kHalf)) JumpClock();
    m_session.SetFocus(true);
}

void Moves::JumpClock() {
    constexpr float kShareBackwards = 0.35f;
    // On this scale half of the jumps are shorter than about 12.6 hours, although the longest is
    // 400 days.
    const double length = AnyScale(kMinute, 400 * kDay);
    const double seconds = std::round(Chance(kShareBackwards) ? -length : length);
    Announce(fmt::format("clock {}", seconds));
    m_session.MoveClock(seconds);
}

void Moves::Restart() {
    ++m_restarts;
    m_session.Restart([this] {
        if (Chance(kHalf)) JumpClock();
        // Announced after the clock jump, which announces itself, so that Latest() ends on the
        // restart.
        Announce("restart");
    });
    constexpr float kSharePatient = 0.8f;
    // The other fifth go straight on, so that the next move may meet a game that is still
    // starting.
    if (Chance(kSharePatient)) m_session.WaitUntil([] { return FreeSpot().has_value(); }, 5);
}

void Moves::LetBotPlay() {
    Announce("the bot plays");
    Bot(m_session).PlayFor(AnyScale(2, kMinute));
}

/// Takes over just as a result, a popup or a scripted scene comes or goes, where a slip is likeliest.
void Moves::LetBotPlayToNextView() {
    Announce("the bot plays until the view changes");
    // Two facts stand for the view: whether a level is on, and whether there is a free spot. A
    // popup that replaces another changes neither, so the bot plays on.
    const auto view = [] { return std::pair(Bot::IsInLevel(), FreeSpot().has_value()); };
    const auto first = view();
    const double end = m_session.SimulatedSeconds() + kMinute;
    Bot bot(m_session);
    while (view() == first && m_session.SimulatedSeconds() < end) bot.Step();
    bot.PlayFor(0);  // lifts its finger
}

/// A later restart would hide a dead end.
void Moves::LetBotFindLobby() {
    Announce("the bot makes for the lobby");
    Bot(m_session).ReachLobby();
}

void Moves::LetBotPlayALevel() {
    Announce("the bot plays a level");
    Bot(m_session).PlayAttempt();
}

void Moves::Announce(std::string move) {
    m_latest = fmt::format("{:.2f} s, {}", m_session.SimulatedSeconds(), move);
    Log::Info("monkey: {}", m_latest);
}

Vec2 Moves::AnyPoint() {
    return {m_random.Value(), m_random.Value()};
}

Vec2 Moves::AimAtElement(const std::string& verb) {
    std::vector<Tappable> elements = Canvases::Tappables();
    std::erase_if(elements, [](const Tappable& element) { return !element.reachable; });
    if (elements.empty()) {
        Announce(verb + " nothing");
        return AnyPoint();
    }
    // Of two, the less worn: otherwise the buttons that are always there would take most of the taps.
    const auto draw = [&] { return elements[m_random.Range(0, static_cast<int>(elements.size()))]; };
    // Counts go by path and not by object, so they carry over when a restart builds the elements
    // anew. A path not met before starts at 0.
    const auto touches = [this](const Tappable& each) -> int& { return m_touches[each.object->Path()]; };
    // Both draws may hit the same element. If one has been touched 7 times and the other never,
    // the second is taken.
    const Tappable element = std::ranges::min({draw(), draw()}, {}, touches);
    ++touches(element);
    Announce(verb + " " + element.object->Path());
    // Turns the point into shares of the screen, the same measure that AnyPoint gives.
    return element.point / Screen::Size();
}

double Moves::AnyScale(double least, double most) {
    // Both limits must be above zero. Between 0.5 and 5 a middling draw of 0.5 gives about 1.58,
    // not 2.75.
    return least * std::pow(most / least, m_random.Value());
}

}  // namespace playtest
