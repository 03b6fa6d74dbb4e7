/*
 * Steps one Bot through the game and condenses each level into a LevelRecord. A level is retried
 * until it is won or the limit of attempts is reached, and each attempt samples the game between
 * the bot's steps. The record is passed by reference, so wounds and breaches add up over the
 * attempts, while seconds and weapon keep the last one's.
 */
#include "playtest/bot/Campaign.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Reflect.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/worlds/WorldManager.h"
#include "playtest/Session.h"
#include "playtest/bot/Shopping.h"

namespace playtest {
namespace {

using namespace game;
using namespace game::Shortcuts;

int CurrentLevel() {
    return LevelManager().CurrentLevelIndex();
}

int CountBreaches() {
    const auto isDown = [](const engine::Ref<Barricade>& barricade) { return barricade->IsDestroyed(); };
    return static_cast<int>(std::ranges::count_if(Get<BarricadeManager>()->Barricades, isDown));
}

void PlayAttempt(Session& session, Bot& bot, LevelRecord& record) {
    while (!Bot::IsInLevel()) bot.Step();
    ++record.attempts;
    record.world = Get<WorldManager>()->GetCurrentWorldIndex();
    record.arena = Get<LevelLogic>()->IsCurrentLevelBonus();
    record.weapon = engine::EnumName(SaveData().CurrentWeapon);
    record.for_sale = static_cast<int>(std::ranges::count(OffersInLobby(), false, &Offer::costsGems));

    engine::Tracked watch;
    Get<PlayerController>()->OnDamageTaken.Add(&watch, [&](float) { ++record.wounds; });
    double seconds = 0;
    int breaches = 0;
    while (Bot::IsInLevel()) {
        // Read before the step, so that a step's time counts by the state it began in.
        const bool isFighting = GameStateManager()->State() == VeskLib::EGameState::INGAME;
        const double before = session.SimulatedSeconds();
        bot.Step();
        if (!isFighting) continue;
        seconds += session.SimulatedSeconds() - before;
        // The most that were down at one moment of this attempt. The attempts are summed below, so
        // peaks of 1 and 2 make 3.
        breaches = std::max(breaches, CountBreaches());
        record.peak_zombies =
            std::max(record.peak_zombies, static_cast<int>(Get<CrowdController>()->Zombies().Count()));
    }
    record.seconds = static_cast<int>(std::lround(seconds));
    record.breaches += breaches;
    bot.ReachLobby();
}

LevelRecord PlayLevel(Session& session, Bot& bot) {
    LevelRecord record;
    record.level = CurrentLevel();
    while (!record.won && record.attempts < kMostAttempts) {
        PlayAttempt(session, bot, record);
        // A win is read off the level index: at level 4, a 5 afterwards ends the loop and a 4
        // means another attempt.
        record.won = CurrentLevel() > record.level;
    }
    record.coins = static_cast<int>(Inventory().GetMoney(MainCurrency()));
    record.gems = static_cast<int>(Inventory().GetMoney(HardCurrency()));
    // Must come before the exchange below, which empties the whole tally for the next level.
    record.revives = bot.tally.revives;
    record.bought = std::exchange(bot.tally, {}).purchases;
    return record;
}

}  // namespace

void PlayCampaign(Session& session, int levels, Spending spending,
                  const std::function<void(const LevelRecord&)>& report) {
    Bot bot(session, spending);
    bot.ReachLobby();
    // With `levels` at 3, a save at index 1 plays 1 and 2, and one already at 3 reports nothing.
    while (CurrentLevel() < levels) {
        const LevelRecord record = PlayLevel(session, bot);
        report(record);
        if (!record.won) {
            throw Failure(fmt::format("the bot lost level index {} {} times", record.level, record.attempts));
        }
    }
}

}  // namespace playtest
