/*
 * Turns a level's zombie list into timed spawns and counts the kills up to the victory. The game
 * state drives it: entering INGAME starts a fresh attempt or resumes after a revive, and leaving
 * it stops the spawning. Update spawns at an even interval, SpawnerShares picks the spawner, and
 * kills come back through OnZombieKilled. A win is only flagged at first and carried out by
 * Update, so the state doesn't change in the middle of a kill. The set-up of an attempt draws from
 * a generator seeded with the level index, while the spawns during play use the outer sequence.
 */
#include "game/world/level/LevelLogic.h"

#include "engine/assets/TypeInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "framework/core/registry/ApplicationHelper.h"
#include "framework/core/time/BehaviourExt.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "framework/services/levels/LevelSettings.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieGameLevel.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponBase.h"
#include "game/world/hub/GameLogic.h"
#include "game/world/level/Interstitials.h"
#include "game/world/level/LevelTags.h"
#include "game/world/level/ZombieList.h"

namespace game {

using namespace Shortcuts;
using VeskLib::AnalyticManager;
using VeskLib::EGameState;

namespace {

constexpr float kVictoryScreenDelay = 0.6f;  // seconds
constexpr float kVictoryInterstitialDelay = 2.75f;
constexpr int kReportedLevelsBeyondList = 50;

/// Seeds the run's generator for a scope, and then lets everything else go on with its own sequence.
class SeededRandom {
public:
    // The exchange puts the seeded generator in place and keeps the outer one with its progress,
    // which the destructor restores. The object therefore needs a name, or it would die at once
    // and the seed with it.
    explicit SeededRandom(int seed) : m_outer(std::exchange(engine::Random(), engine::Generator(seed))) {}
    SeededRandom(const SeededRandom&) = delete;
    ~SeededRandom() { engine::Random() = m_outer; }

private:
    engine::Generator m_outer;
};

PlayerController& Player() {
    return *Get<GameLogic>()->Player;
}

void ReportWeapon() {
    const engine::Ref<WeaponBase> weapon = Player().CurrentWeapon();
    const std::string text = weapon ? fmt::format("{} ({})", weapon->Name(), weapon->Type().name) : "";
    Get<AnalyticManager>()->TrackDesignEvent("Level:Weapon:" + text);
}

void ReportBalances() {
    const int index = LevelManager().CurrentLevelIndex();
    // Each index makes its own event name, so the cap bounds their number: a list of 100 levels
    // reports indices 0 to 149.
    if (index >= std::ssize(Get<VeskLib::LevelSettings>()->LevelList->Levels) + kReportedLevelsBeyondList) return;
    Get<AnalyticManager>()->TrackDesignEvent(fmt::format("Levels:Money:{}", index),
                                             Inventory().GetMoney(MainCurrency()));
    Get<AnalyticManager>()->TrackDesignEvent(fmt::format("Levels:Gems:{}", index),
                                             Inventory().GetMoney(HardCurrency()));
}

void PlayVictoryInterstitial() {
    if (GameParameters().EnableInterstitialOnLevelVictory) PlayLevelInterstitial();
}

}  // namespace

bool LevelLogic::IsCurrentLevelBonus() const {
    return m_isLevelBonus && GameParameters().EnableBonusLevel;
}

void LevelLogic::RegisterSpawner(ZombieSpawner* spawner) {
    m_activeSpawners.emplace_back(spawner);
}

// The spawner leaves the active list first, so that a new sharing can't pick it again. Its share
// has to be read before Remove, which erases it; a spawner that had already used up its share
// triggers no new sharing.
void LevelLogic::UnregisterSpawner(ZombieSpawner* spawner) {
    if (VeskLib::ApplicationHelper::IsQuitting()) return;
    std::erase(m_activeSpawners, SpawnerShares::Spawner(spawner));
    const bool hadShare = m_shares.ShareOf(spawner) > 0;
    m_shares.Remove(spawner);
    // A room bought during a level can close the last entrance in use, and brings entrances that have no share yet.
    if (hadShare && m_shares.IsEmpty()) m_shares.ShareOut(m_activeSpawners, m_totalZombies - m_spawnedZombies);
}

void LevelLogic::OnZombieKilled() {
    ++m_killedZombies;
    if (!Player().IsDead) TestForVictory();
}

void LevelLogic::Awake() {
    InitSingleton(this);
    GameStateManager()->RegisterOnEnterState(EGameState::INGAME, {this, &LevelLogic::OnLevelStart});
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, &LevelLogic::OnLobby});
    GameStateManager()->RegisterOnExitState(EGameState::INGAME, {this, &LevelLogic::OnLevelEnd});
}

void LevelLogic::Update() {
    if (m_canSpawnZombies && m_spawnZombieInterval > 0 && HasZombiesLeftToSpawn()) {
        m_spawnTimer += engine::Time::Delta();
        // A long frame can owe several zombies: at an interval of 0.5 s, a timer of 1.2 spawns two
        // and keeps 0.2 for the next frame.
        while (m_spawnTimer > m_spawnZombieInterval && HasZombiesLeftToSpawn()) {
            m_spawnTimer -= m_spawnZombieInterval;
            SpawnZombie();
        }
    }
    // The flag is cleared even if the player has died since it was set. The victory isn't lost,
    // because a revive tests for it again.
    if (std::exchange(m_shallEnterVictory, false) && !Player().IsDead) EnterVictory();
}

void LevelLogic::OnLevelStart(EGameState, EGameState oldState) {
    if (IsCurrentLevelBonus()) return;
    // Coming from GAMEOVER means a revive: list, counters and shares stay as they were. Spawning
    // has to be switched on before the test below, which ignores an attempt that isn't running.
    if (oldState != EGameState::GAMEOVER) return StartFreshAttempt();
    m_canSpawnZombies = true;
    m_revivedThisLevel = true;
    TestForVictory();  // the last zombie may have died while the player was down
}

void LevelLogic::OnLevelEnd(EGameState newState, EGameState) {
    m_canSpawnZombies = false;
    // The saved boss count is reset by a victory alone, so it outlasts a defeat, unlike
    // BossKilledThisLevelAttempt, which each fresh attempt resets.
    if (newState == EGameState::VICTORY) SaveData().BossKilledThisLevel = 0;
}

void LevelLogic::OnLobby(EGameState, EGameState oldState) {
    if (oldState == EGameState::VICTORY) ReportBalances();
    ReadBonusTag();
}

void LevelLogic::ReadBonusTag() {
    m_isLevelBonus = HasBonusTag(LevelManager().CurrentLevel());
}

// The order matters. The difficulty is set before the list is drawn, the treasure swap comes
// before the stock is taken so that the coins include it, and the interval and shares need the
// total. Everything that draws at random must stay in the same order, or the level's seed gives
// other results.
void LevelLogic::StartFreshAttempt() {
    const int levelIndex = LevelManager().CurrentLevelIndex();
    const SeededRandom seeded(levelIndex);
    BossKilledThisLevelAttempt = 0;
    m_revivedThisLevel = false;
    ReportWeapon();

    auto& level = dynamic_cast<ZombieGameLevel&>(*LevelManager().CurrentLevel());
    SetDifficulty(level, levelIndex);
    m_zombiesToSpawn = DrawZombieList(level, levelIndex);
    SwapInTreasureZombie(levelIndex);
    TakeStockOfZombies();

    m_spawnedZombies = 0;
    m_killedZombies = 0;
    m_spawnTimer = 0;
    // Spreads the spawns evenly over the level's spawn time: 60 s for 30 zombies is one every 2 s.
    // An empty list gives 0, which avoids the division and keeps Update from spawning.
    m_spawnZombieInterval = m_totalZombies > 0 ? level.ZombieSpawnTime / static_cast<float>(m_totalZombies) : 0;
    m_canSpawnZombies = true;
    m_shares.ShareOut(m_activeSpawners, m_totalZombies);
}

void LevelLogic::SetDifficulty(ZombieGameLevel& level, int levelIndex) {
    m_levelDifficulty =
        GameParameters().LevelDifficultyFormula.Evaluate({{"level", levelIndex}}) * level.LevelDifficultyFactor;
    const float zombieLevel = GameParameters().ZombieLevelFormula.Evaluate({{"difficulty", m_levelDifficulty}});
    Get<CrowdController>()->InitLevel(zombieLevel, level);
}

// Until the first one has appeared, the time runs from the creation of this component, since
// `last` starts at that moment.
bool LevelLogic::Apparition::HasCooledDown(float firstCooldown, float cooldown) const {
    return (engine::DateTime::Now() - last).TotalSeconds() > (firstSpawned ? cooldown : firstCooldown);
}

void LevelLogic::SwapInTreasureZombie(int levelIndex) {
    const VeskLib::GameParameterList& p = GameParameters();
    // Both are always drawn, so that the cooldowns don't shift the draws that follow.
    const float goldDraw = engine::Random().Value();
    const float gemDraw = engine::Random().Value();
    const bool goldIsDue = goldDraw < p.GoldZombieSpawnChance && levelIndex + 1 >= p.GoldZombieFirstLevel &&
                           m_goldZombie.HasCooledDown(p.GoldZombieFirstCooldown, p.GoldZombieCooldown);
    const bool gemIsDue = gemDraw < p.GemZombieSpawnChance && levelIndex + 1 >= p.GemZombieFirstLevel &&
                          m_gemZombie.HasCooledDown(p.GemZombieFirstCooldown, p.GemZombieCooldown);

    const auto normal = std::ranges::find(m_zombiesToSpawn, EZombieType::NORMAL);
    // One normal zombie at most is replaced, so the total stays the same, and gold wins if both
    // are due. Only the kind that is used restarts its cooldown, as the fresh Apparition takes the
    // current time.
    if (normal == m_zombiesToSpawn.end() || (!goldIsDue && !gemIsDue)) return;
    *normal = goldIsDue ? EZombieType::GOLD : EZombieType::GEM;
    (goldIsDue ? m_goldZombie : m_gemZombie) = {.firstSpawned = true};
}

void LevelLogic::TakeStockOfZombies() {
    m_totalZombies = static_cast<int>(m_zombiesToSpawn.size());
    const auto isBoss = [](EZombieType kind) { return ZombieInfo::IsBossZombieType(kind); };
    m_bossInLevel = static_cast<int>(std::ranges::count_if(m_zombiesToSpawn, isBoss));
    const float baseCoin = Get<CrowdController>()->BaseZombieCoin;
    float coins = 0;
    for (const EZombieType kind : m_zombiesToSpawn) coins += baseCoin * ZombieInfo::GetCoinFactor(kind);
    // Rounded once on the sum, so fractions add up: three zombies worth 0.5 each make 1.5, not
    // three roundings of 0.5.
    m_lastLevelCoinAmount = engine::RoundToInt(coins);
}

void LevelLogic::SpawnZombie() {
    const SpawnerShares::Spawner spawner = m_shares.Take();
    if (!spawner) {
        engine::Log::Error("Zombie spawn impossible, spawner pool is empty");
        // A zombie that can't be placed must not be waited for, or the kills could never reach the
        // total. It may have been the last one missing, hence the test.
        --m_totalZombies;
        return TestForVictory();
    }
    ++m_spawnedZombies;
    // The upper bound is exclusive, so the index stays within the list. The list isn't empty here,
    // as it shrinks by one for each spawned zombie.
    const auto entry = m_zombiesToSpawn.begin() + engine::Random().Range(0, static_cast<int>(m_zombiesToSpawn.size()));
    const EZombieType kind = *entry;
    m_zombiesToSpawn.erase(entry);
    spawner->SpawnZombie(kind);
}

void LevelLogic::TestForVictory() {
    // Only a running attempt can be won: a kill may also land in the lobby, or on the way out of the arena.
    if (m_canSpawnZombies && m_killedZombies >= m_totalZombies && !IsCurrentLevelBonus()) m_shallEnterVictory = true;
}

void LevelLogic::EnterVictory() {
    GameStateManager()->SetState(EGameState::VICTORY);
    VeskLib::InvokeAfter(this, kVictoryScreenDelay,
                         [this] { Get<VeskLib::UIViewManager>()->ShowView(m_victoryScreen); });
    if (!AreLevelInterstitialsDue()) return;
    if (GameParameters().PreferInterstitialBeforeVictory) return PlayVictoryInterstitial();
    // Counted from the victory itself, not from its screen, which by then has been asked for 2.15
    // s earlier.
    VeskLib::InvokeAfter(this, kVictoryInterstitialDelay, &PlayVictoryInterstitial);
}

}  // namespace game
