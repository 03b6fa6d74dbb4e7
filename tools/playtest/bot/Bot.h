#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/bot/Fighter.h"
#include "playtest/bot/Hands.h"

namespace playtest {

enum class Spending {
    Sensible,  ///< Buys what is cheap for its worth, and saves up for the next such thing.
    Frugal,    ///< Buys only what it must to be let into the next level.
};

/// Plays the game as a careful player would, through touches alone, and watches no video. It goes by what it sees, so
/// a new one can take over a game at any moment; make a new one after anything else has touched or restarted the game.
///
/// All its calls throw Failure, saying what it tried and what it sees, when it has got nowhere for a long while.
class Bot {
public:
    /// What it has done so far. Its owner may reset it.
    struct Tally {
        int revives = 0;
        std::vector<std::string> purchases;
    };

    explicit Bot(Session& session, Spending spending = Spending::Sensible);

    /// Does the next small thing: a moment of a fight, a tap, or one errand in the lobby. The finger may stay down.
    void Step();
    /// These three leave the screen untouched. An errand may run over the time.
    void PlayFor(double seconds);
    /// Plays out a running level and closes whatever covers the lobby.
    void ReachLobby();
    /// From anywhere, through the lobby's errands and one attempt at a level, back to the lobby.
    void PlayAttempt();

    /// Whether a level, or an arena, is under way or being wound up.
    static bool IsInLevel();

    Tally tally;

private:
    void Act();
    void Fight();
    void LeaveView();
    void UseLobby();
    bool Shop();
    void FollowTutorial();
    void CheckProgress();

    Session& m_session;
    Spending m_spending;
    Hands m_hands;
    std::optional<Fighter> m_fighter;
    double m_freeSince = 0;  // when it last saw something other than the open lobby

    std::vector<double> m_progress;
    double m_progressTime = 0;
    std::string m_lastTrouble;
};

}  // namespace playtest
