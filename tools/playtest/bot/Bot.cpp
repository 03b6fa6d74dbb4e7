/*
 * Plays the game through a Session, one Step after another. A step brings the game to the front,
 * lets Act choose between using the lobby, fighting and leaving any other view, and then checks
 * for progress. PlayFor, ReachLobby and PlayAttempt repeat it until their own end is reached. An
 * Interruption costs just the rest of that action, but CheckProgress stands outside the handler,
 * and its Failure ends the run. m_freeSince, shared by Act and UseLobby, keeps the bot from using
 * a lobby that has just appeared.
 */
#include "playtest/bot/Bot.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Json.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/intro/WorldScenario.h"
#include "game/world/merchants/StartLevelTrigger.h"
#include "game/world/tutorial/FTUEManager.h"
#include "playtest/Elements.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "playtest/Walking.h"
#include "playtest/bot/Chores.h"
#include "playtest/bot/Shopping.h"

namespace playtest {
namespace {

using namespace engine;
using namespace game;
using namespace game::Shortcuts;
using VeskLib::EGameState;

// Seconds.
constexpr double kGlance = 0.25;
constexpr double kLookAround = 1;  // popups and buttons take a moment to arrive
constexpr double kPatience = 120;

constexpr int kFramesToReact = 12;  // about a person's

EGameState State() {
    return GameStateManager()->State();
}

bool HasPlayer() {
    return IsSingletonSet<PlayerController>() && Scenes::Open().size() == 1;
}

bool IsLobbyOpen() {
    // HasPlayer comes first because the later tests read a game that has been set up. With
    // FreeSpot among them, a lobby under something that covers the screen doesn't count as open.
    return HasPlayer() && !Bot::IsInLevel() && !WorldScenario::IsPlayingScenario() && FreeSpot();
}

bool IsOnStartCircle() {
    constexpr float kReach = 1.6f;  // metres
    const auto circle = Scenes::FindFirst<StartLevelTrigger>();
    return circle && Length(OnGround(circle->Position()) - PlayerPlace()) < kReach;
}

/// Numbers of which one changes whenever the game gets on.
std::vector<double> Progress() {
    // The empty list differs from the four numbers, so losing or getting a player, as when scenes
    // load, counts as progress too.
    if (!HasPlayer()) return {};
    return {static_cast<double>(State()), static_cast<double>(LevelManager().CurrentLevelIndex()),
            static_cast<double>(SaveData().KillCount), Inventory().GetMoney(MainCurrency())};
}

/// The few zombies that keep a level from ending, and where they are.
std::string Stragglers() {
    constexpr int kFew = 9;
    std::string text;
    if (!HasPlayer() || Get<CrowdController>()->Zombies().Count() > kFew) return text;
    for (const ZombieInfo& zombie : Get<CrowdController>()->Zombies()) {
        const auto place = OnGround(zombie.Position());
        text += fmt::format("; a {} zombie is at {:.1f} {:.1f}, heading for {}", EnumName(zombie.ZombieType), place.x,
                            place.y, zombie.Target ? zombie.Target->Name() : "nothing");
    }
    return text;
}

}  // namespace

Bot::Bot(Session& session, Spending spending)
    : m_session(session),
      m_spending(spending),
      m_hands(session),
      m_freeSince(session.SimulatedSeconds()),
      m_progressTime(session.SimulatedSeconds()) {}

bool Bot::IsInLevel() {
    if (!HasPlayer()) return false;
    const auto arena = Get<BonusLevelManager>();
    return State() != EGameState::LOBBY || (arena && arena->IsArenaLoaded());
}

void Bot::PlayFor(double seconds) {
    for (const double end = m_session.SimulatedSeconds() + seconds; m_session.SimulatedSeconds() < end;) Step();
    m_hands.LetGo();
}

void Bot::ReachLobby() {
    m_session.SetFocus(true);
    while (!IsLobbyOpen()) Step();
    m_hands.LetGo();
}

void Bot::PlayAttempt() {
    ReachLobby();
    while (!IsInLevel()) Step();
    ReachLobby();
}

void Bot::Step() {
    m_session.SetFocus(true);
    try {
        Act();
    } catch (const Interruption& trouble) {
        m_lastTrouble = trouble.what();
        Log::Info("bot: {}", m_lastTrouble);
        m_hands.Wait(kGlance);
    }
    m_session.RequireRunning();
    CheckProgress();
}

void Bot::Act() {
    if (IsLobbyOpen()) {
        m_fighter.reset();
        // If another view was last seen at 10 s, chores begin at 11 s at the earliest; until then
        // the bot waits in glances of 0.25 s.
        if (m_session.SimulatedSeconds() >= m_freeSince + kLookAround) return UseLobby();
        // A level that ended there would be followed by the next at once.
        if (IsOnStartCircle()) m_hands.StepOffCircles();
        return m_hands.Wait(kGlance);
    }
    HasPlayer() && State() == EGameState::INGAME&& FreeSpot() ? Fight() : LeaveView();
    m_freeSince = m_session.SimulatedSeconds();
}

void Bot::Fight() {
    if (!m_fighter || m_fighter->IsOutdated()) m_fighter.emplace();
    const Vec2 place = m_fighter->ChoosePlace();
    // One choice holds for 12 frames, or 0.2 s, before the next step may choose again.
    for (int frame = 0; frame < kFramesToReact; ++frame) m_hands.Steer(place);
}

void Bot::LeaveView() {
    m_fighter.reset();
    m_hands.Wait(kGlance);
    if (CanTap("Revive")) {
        m_hands.Tap("Revive");
        ++tally.revives;
    } else {
        m_hands.Dismiss();
    }
}

void Bot::UseLobby() {
    // The order is the priority, and the first chore that reports true ends the turn, so the next
    // step looks at the lobby afresh.
    if (GatherCoins(m_hands) || RepairBarricade(m_hands)) return;
    if (m_spending == Spending::Sensible &&
        (OpenChest(m_hands) || ClaimReward(m_hands) || EquipBestModule(m_hands) || Shop()))
        return;
    if (!CanTap("Start") && !CanTap("NextWorld")) m_hands.StepOffCircles();
    for (const char* button : {"NextWorld", "Start"}) {
        if (!CanTap(button)) continue;
        m_hands.Tap(button);
        // Starts the wait of kLookAround again, so the lobby isn't used while the game is still
        // answering the tap.
        m_freeSince = m_session.SimulatedSeconds();
        return;
    }
    FollowTutorial();
}

bool Bot::Shop() {
    const std::vector<Offer> offers = OffersInLobby();
    for (const bool withGems : {true, false}) {
        // Just the first offer of each kind is weighed. When it is too dear, later ones of that
        // kind are passed over, so the bot saves up for it.
        const auto wanted = std::ranges::find(offers, withGems, &Offer::costsGems);
        if (wanted == offers.end() || !wanted->IsAffordable()) continue;
        Log::Info("bot: buying {} for {}", wanted->name, wanted->price);
        wanted->buy(m_hands);
        tally.purchases.push_back(wanted->name);
        return true;
    }
    return false;
}

/// There is no way into a level: the tutorial wants a step or a purchase.
void Bot::FollowTutorial() {
    m_hands.Wait(kLookAround);
    if (!IsLobbyOpen() || CanTap("Start") || CanTap("NextWorld")) return;
    // For a frugal bot Shop is called here alone: when no button leads into a level, and until the
    // tag for a bought upgrade is set.
    if (m_spending == Spending::Frugal && !FTUEManager::HasTag(FTUETag::kBoughtUpgrade) && Shop()) return;
    if (Get<PlayerController>()->PreventMove.HasToken()) return;
    const auto circle = Scenes::FindFirst<StartLevelTrigger>();
    // A lobby that is no longer open ends the walk and the wait too, since the buttons may then be
    // covered or the level begun.
    const auto isLetIn = [] { return CanTap("Start") || CanTap("NextWorld") || !IsLobbyOpen(); };
    if (circle) m_hands.GoTo(OnGround(circle->Position()), isLetIn);
    m_hands.Await("a way into the level", isLetIn);
}

void Bot::CheckProgress() {
    // With the last change at 100 s, the throw comes after the first step that ends past 220 s. A
    // change also clears older trouble, so the message names a cause from the time when the bot
    // was stuck.
    if (std::vector<double> now = Progress(); now != m_progress) {
        m_progress = std::move(now);
        m_progressTime = m_session.SimulatedSeconds();
        m_lastTrouble.clear();
    } else if (m_session.SimulatedSeconds() > m_progressTime + kPatience) {
        throw Failure(fmt::format("the bot is stuck{}{}{}; it sees {}", m_lastTrouble.empty() ? "" : ": ",
                                  m_lastTrouble, Stragglers(), WriteJson(DescribeState(m_session))));
    }
}

}  // namespace playtest
