/*
 * Drives the fight in the arena. PrepareLevel resets the results and sets the starting strength;
 * after that Update releases regular zombies on a timer, then advances the phase, the gold and gem
 * zombies and the zombie level. Regular and treasure zombies alike pass through Release, which
 * picks one of the current phase's spawners and counts the zombie as living until OnZombieKilled
 * takes it off.
 */
#include "engine/base/Time.h"
#include "framework/core/collections/CollectionHelper.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieGameLevel.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/world/arena/BonusLevel.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kHeadStartLevels = 2;  // the first zombies are this much weaker than the level's own
constexpr float kSpeedFactorLimit = 2;
constexpr int kKindTries = 10;

}  // namespace

// Needs the arena instance to exist already, because EnterPhase reads its spawners.
void BonusLevelManager::PrepareLevel() {
    m_canSpawnZombies = true;
    m_livingZombies = 0;
    m_waveTimer = 0;
    m_spawnIntervalFactor = 1;
    OnEarnedCoinsChanged(m_earnedCoins = 0);
    OnEarnedGemsChanged(m_earnedGems = 0);
    OnKillCountChanged(m_killCount = 0);
    OnWaveCountChanged(m_waveCount = 1);
    EnterPhase(BonusLevelPhaseState::SOFT);
    CapTreasures();

    m_currentLevel = LevelManager().CurrentLevel().As<ZombieGameLevel>();
    const float difficulty =
        GameParameters().LevelDifficultyFormula.Evaluate({{"level", LevelManager().CurrentLevelIndex()}}) *
        m_currentLevel->LevelDifficultyFactor;
    // If the formula gives 7, the first zombies are of level 5.
    m_currentZombieLevel =
        GameParameters().ZombieLevelFormula.Evaluate({{"difficulty", difficulty}}) - kHeadStartLevels;
    m_currentZombieSpeedFactor = m_currentLevel->ZombieSpeedFactor;
    Get<CrowdController>()->InitLevel(m_currentZombieLevel, *m_currentLevel);
}

void BonusLevelManager::CapTreasures() {
    const auto& parameters = GameParameters();
    const int level = LevelManager().CurrentLevelIndex();
    const float worldFactor = Get<WorldManager>()->GetCoinMultiplier();
    // Turns a payout into a number of zombies. With a reward of 50, a worth of 2 and a multiplier
    // of 1.5, one zombie counts as 3 and the cap is 50 / 3, rounded to 17. The minimum of 1 keeps
    // the division from meeting a zero.
    const auto cap = [&](Treasure& treasure, float reward, float valueOfOne) {
        const int value = std::max(RoundToInt(valueOfOne * parameters.VipCoinMultiplier), 1);
        treasure.cap = RoundToInt(reward / static_cast<float>(value));
        treasure.released = 0;
    };
    // The world factor scales both the payout and the worth of one zombie, so apart from rounding
    // it hardly moves the cap.
    cap(m_gold, parameters.BonusLevelMaxCoinRewardFormula.Evaluate({{"level", level}}) * worldFactor,
        parameters.GoldZombieCoin * worldFactor);
    cap(m_gems, parameters.BonusLevelMaxGemRewardFormula.Evaluate({{"level", level}}), parameters.GemZombieGems);
}

float BonusLevelManager::GetSpawnInterval() const {
    const bool soft = m_phaseState == BonusLevelPhaseState::SOFT;
    return (soft ? m_softPhaseSpawnInterval : m_hardPhaseSpawnInterval) * m_spawnIntervalFactor;
}

float BonusLevelManager::GetCurrentPhaseDuration() const {
    return m_phaseState == BonusLevelPhaseState::SOFT ? m_softPhaseDuration : m_hardPhaseDuration;
}

void BonusLevelManager::Update() {
    const float interval = GetSpawnInterval();
    // With an interval of 0 the timer would never fall, and the loop below would fill the arena to
    // its limit at once.
    if (!m_canSpawnZombies || interval <= 0) return;
    const float seconds = Time::Delta();
    m_waveTimer += seconds;
    m_spawnTimer += seconds;
    // A long frame can release several: 1.3 seconds at an interval of 0.5 give two zombies and
    // leave 0.3. While the arena is full the timer runs on, so releases resume as soon as there is
    // room.
    while (m_spawnTimer > interval && m_maxSimultaneousZombieAmount > static_cast<float>(m_livingZombies)) {
        m_spawnTimer -= interval;
        SpawnZombie();
    }
    AdvancePhase(seconds);
    AdvanceTreasure(m_gold, m_goldZombieSpawnInterval, seconds);
    AdvanceTreasure(m_gems, m_gemZombieSpawnInterval, seconds);
    AdvanceZombieLevel(seconds);
}

void BonusLevelManager::EnterPhase(BonusLevelPhaseState phase) {
    m_phaseState = phase;
    m_phaseTimer = 0;
    std::vector<Ref<ZombieSpawner>>& spawners = m_bonusLevelInstance->ZombieSpawners();
    const bool soft = phase == BonusLevelPhaseState::SOFT;
    // Shuffles the arena's own list, so the few spawners taken from its front differ between soft
    // phases.
    if (soft) VeskLib::CollectionHelper::Shuffle(spawners);
    m_validSpawners = spawners;
    // The smaller number wins, as growing the list would add empty Refs.
    if (soft) m_validSpawners.resize(std::min<std::size_t>(spawners.size(), m_softPhaseSpawnerAmount));
}

void BonusLevelManager::AdvancePhase(float seconds) {
    m_phaseTimer += seconds;
    if (m_phaseTimer <= GetCurrentPhaseDuration()) return;
    // A wave counts as finished only after its hard phase.
    if (m_phaseState == BonusLevelPhaseState::SOFT) return EnterPhase(BonusLevelPhaseState::HARD);
    EnterPhase(BonusLevelPhaseState::SOFT);
    ++SaveData().ArenaWaveFinishedCount;
    OnWaveCountChanged(++m_waveCount);
}

void BonusLevelManager::AdvanceTreasure(Treasure& treasure, float interval, float seconds) {
    treasure.timer += seconds;
    // The timer runs on while a release is barred, so one may follow as soon as the bar lifts. The
    // limit on living zombies is not checked here.
    if (treasure.timer <= interval || !MayAppear(treasure.kind) || treasure.released >= treasure.cap) return;
    treasure.timer = 0;
    Release(treasure.kind);
}

void BonusLevelManager::AdvanceZombieLevel(float seconds) {
    m_zombieLevelUpTimer += seconds;
    if (m_zombieLevelUpTimer <= m_zombieLevelUpInterval) return;
    m_zombieLevelUpTimer = 0;
    m_currentZombieLevel += 1;
    // The limit is tested before the step, so the factor can end above it: 1.9 times 1.1 gives
    // 2.09, and then it stays.
    if (m_waveTimer > m_timeZombieSpeedStartsIncreasing && m_currentZombieSpeedFactor < kSpeedFactorLimit) {
        m_currentZombieSpeedFactor *= m_zombieSpeedFactorPercentageIncrease;
    }
    if (m_waveTimer > m_timeSpawnIntervalStartsIncreasing) {
        m_spawnIntervalFactor *= m_spawnIntervalFactorPercentageIncrease;
    }
    Get<CrowdController>()->InitLevel(m_currentZombieLevel, *m_currentLevel);
    Get<CrowdController>()->SetBonusLevelBaseZombieSpeedFactor(m_currentZombieSpeedFactor);
}

bool BonusLevelManager::MayAppear(EZombieType kind) const {
    const auto index = static_cast<std::size_t>(kind);
    // Despite its name, m_waveTimer runs from the start of the arena and not of the wave. Both
    // lists need an entry for each kind asked about, or at() throws.
    return m_waveTimer > m_zombiesApparitionTime.at(index) &&
           Get<WorldManager>()->GetCurrentWorldIndex() >= m_zombiesWorldIndexAppartition.at(index);
}

EZombieType BonusLevelManager::ChooseKind() {
    // The tries are bounded, as the pool may hold no kind that is allowed yet. The fallback is
    // returned without that check.
    for (int attempt = 0; attempt < kKindTries; ++attempt) {
        const EZombieType kind = ZombiesWeights.PickRandom();
        if (MayAppear(kind)) return kind;
    }
    return EZombieType::NORMAL;
}

void BonusLevelManager::Release(EZombieType kind) {
    // At least one spawner must be valid, or at() throws.
    m_validSpawners.at(Random().Range(0, static_cast<int>(m_validSpawners.size())))->SpawnZombie(kind);
    // The comparison adds 1 or 0, so a gold or gem zombie drawn as a regular release also uses up
    // its cap.
    for (Treasure* treasure : {&m_gold, &m_gems}) treasure->released += treasure->kind == kind;
    ++m_livingZombies;
}

}  // namespace game
