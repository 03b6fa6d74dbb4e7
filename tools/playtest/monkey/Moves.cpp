#include "playtest/monkey/Moves.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/canvas/Canvases.h"
#include "engine/platform/Screen.h"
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

void Moves::MakeOne() {
    struct Kind {
        int weight;
        void (Moves::*make)();
    };
    static constexpr Kind kKinds[] = {
        {420, &Moves::TapElement},    {100, &Moves::TapElementTwice},
        {70, &Moves::TapAnywhere},    {30, &Moves::HoldElement},
        {60, &Moves::Drag},           {70, &Moves::Roam},
        {50, &Moves::PressBack},      {100, &Moves::Idle},
        {25, &Moves::LoseFocus},      {20, &Moves::JumpClock},
        {8, &Moves::Restart},         {30, &Moves::LetBotPlay},
        {5, &Moves::LetBotFindLobby},
    };
    if (!m_session.IsRunning()) return Restart();
    int total = 0;
    for (const Kind& kind : kKinds) total += kind.weight;
    const Kind* kind = kKinds;
    for (int lot = m_random.Range(0, total); lot >= kind->weight; ++kind) lot -= kind->weight;
    try {
        (this->*kind->make)();
    } catch (const Failure&) {
        if (m_session.IsRunning()) throw;  // otherwise the move was cut short by an exit button
    }
    m_session.Wait(AnyScale(kInstant, 1));
}

void Moves::TapElement() {
    m_session.TapAt(AimAtElement("tap"));
}

void Moves::TapElementTwice() {
    const Vec2 point = AimAtElement("double tap");
    m_session.Press(point);
    m_session.Release();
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
    for (int turns = m_random.Range(0, kMostTurns); turns >= 0; --turns) {
        m_session.MoveTo(*spot + m_random.InsideUnitCircle() * kPush);
        m_session.Wait(AnyScale(0.3, 2));
    }
    m_session.Release();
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
    if (Chance(kHalf)) JumpClock();
    m_session.SetFocus(true);
}

void Moves::JumpClock() {
    constexpr float kShareBackwards = 0.35f;
    const double length = AnyScale(kMinute, 400 * kDay);
    const double seconds = std::round(Chance(kShareBackwards) ? -length : length);
    Announce(fmt::format("clock {}", seconds));
    m_session.MoveClock(seconds);
}

void Moves::Restart() {
    ++m_restarts;
    m_session.Restart([this] {
        if (Chance(kHalf)) JumpClock();
        Announce("restart");
    });
}

void Moves::LetBotPlay() {
    Announce("the bot plays");
    Bot(m_session).PlayFor(AnyScale(2, kMinute));
}

/// A later restart would hide a dead end.
void Moves::LetBotFindLobby() {
    Announce("the bot makes for the lobby");
    Bot(m_session).ReachLobby();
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
    const Tappable& element = elements[m_random.Range(0, static_cast<int>(elements.size()))];
    Announce(verb + " " + element.object->Path());
    return element.point / Screen::Size();
}

double Moves::AnyScale(double least, double most) {
    return least * std::pow(most / least, m_random.Value());
}

}  // namespace playtest
