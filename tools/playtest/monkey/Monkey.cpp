/*
 * Makes random moves for a span of simulated time, then has the bot play a level to show that the
 * game still works. After each move it collects logged errors and checks the balances. The
 * caller's record is filled as it goes, so it holds what was found even when the run throws.
 */
#include "playtest/monkey/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/Shortcuts.h"
#include "playtest/Session.h"
#include "playtest/monkey/Moves.h"

namespace playtest {
namespace {

using namespace game::Shortcuts;

constexpr double kSecondsInAMinute = 60;

void CheckBalance(const char* name, float balance) {
    // A NaN is not below zero, so it takes the test for finiteness to catch it. Zero passes.
    if (!std::isfinite(balance) || balance < 0) throw Failure(fmt::format("the player has {} {}", balance, name));
}

void CheckBalances(const Session& session) {
    if (!session.IsRunning() || !IsSingletonSet<VeskLib::ItemSystem>()) return;
    CheckBalance("coins", Inventory().GetMoney(MainCurrency()));
    CheckBalance("gems", Inventory().GetMoney(HardCurrency()));
}

void NoteErrors(Session& session, const std::string& move, MonkeyRecord& record) {
    for (const std::string& error : session.TakeErrors()) {
        // Faults carry the move's name at the end, so the same error after another move is
        // recognised by its beginning and noted once.
        const auto isSame = [&](const std::string& fault) { return fault.starts_with(error); };
        if (std::ranges::none_of(record.faults, isSame)) record.faults.push_back(fmt::format("{} ({})", error, move));
    }
}

}  // namespace

void RunMonkey(Session& session, double minutes, std::uint64_t seed, MonkeyRecord& record) {
    Moves moves(session, seed);
    const double end = session.SimulatedSeconds() + minutes * kSecondsInAMinute;
    try {
        // The span may end while the game is down. Moves then go on until it runs, as the bot
        // needs a running game.
        while (session.SimulatedSeconds() < end || !session.IsRunning()) {
            moves.MakeOne();
            ++record.moves;
            record.restarts = moves.Restarts();
            NoteErrors(session, moves.Latest(), record);
            CheckBalances(session);
        }
        moves.LetBotPlayALevel();
        CheckBalances(session);
    } catch (const std::exception& failure) {
        NoteErrors(session, moves.Latest(), record);
        throw Failure(fmt::format("{} ({})", failure.what(), moves.Latest()));
    }
    NoteErrors(session, moves.Latest(), record);
    if (!record.faults.empty()) throw Failure("an error was logged");
}

}  // namespace playtest
