#pragma once

#include <map>
#include <string>

#include "engine/base/Random.h"

namespace playtest {

class Session;

/// Things that a careless or mischievous player does, drawn at random. Each leaves the screen untouched and the game
/// in the foreground, or else quit.
class Moves {
public:
    Moves(Session& session, std::uint64_t seed) : m_session(session), m_random(seed) {}

    /// Makes a move, or starts the game again if it has quit. Throws Failure when the bot, in its turn, is stuck.
    void MakeOne();
    /// Never drawn: from wherever the game stands to the lobby, and through a level to its end.
    void LetBotPlayALevel();

    /// The move that is being made, or was made last, in words.
    const std::string& Latest() const { return m_latest; }
    int Restarts() const { return m_restarts; }

private:
    void TapElement();
    void TapElementTwice();
    void TapAnywhere();
    void HoldElement();
    void Drag();
    void Roam();
    void VisitTrigger();
    void PressBack();
    void Idle();
    void LoseFocus();
    void JumpClock();
    void Restart();
    void LetBotPlay();
    void LetBotPlayToNextView();
    void LetBotFindLobby();

    void Announce(std::string move);
    engine::Vec2 AnyPoint();
    engine::Vec2 AimAtElement(const std::string& verb);
    /// Between the limits, with every order of magnitude as likely as the next.
    double AnyScale(double least, double most);
    bool Chance(float share) { return m_random.Value() < share; }

    Session& m_session;
    engine::Generator m_random;
    std::map<std::string, int> m_touches;  // by the element's path
    std::string m_latest;
    int m_restarts = 0;
};

}  // namespace playtest
