#pragma once

#include <array>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/WeightedPool.h"
#include "framework/core/transitions/ScreenTransitionDefinition.h"
#include "game/combat/crowd/ZombieType.h"

namespace VeskLib {
class CameraShakeProfile;
class UIView;
}  // namespace VeskLib

namespace game {

class BonusLevel;
class ZombieGameLevel;
class ZombieSpawner;

/// Runs a bonus level: an arena far from the base, in which ever stronger zombies come in waves until the player falls.
/// A wave is a soft phase from a few spawners and a hard one from all. What is picked up there is counted here, and
/// reaches the wallet through the recap. A singleton of the game scene.
class BonusLevelManager : public engine::Component {
public:
    enum class BonusLevelPhaseState { SOFT, HARD };

    void LoadBonusLevel();
    /// The player calls it in place of dying.
    void OnPlayerDeath();
    void ReturnToWorld();
    /// From `LoadBonusLevel` until the player is back in the base.
    bool IsArenaLoaded() const { return m_bonusLevelInstance.Get() != nullptr; }

    void OnZombieKilled();
    void AddCoins(int amount) { OnEarnedCoinsChanged(m_earnedCoins += amount); }
    void AddGems(int amount) { OnEarnedGemsChanged(m_earnedGems += amount); }

    /// The results of the running arena, or of the last one.
    int EarnedCoins() const { return m_earnedCoins; }
    int EarnedGems() const { return m_earnedGems; }
    int KillCount() const { return m_killCount; }
    int WaveCount() const { return m_waveCount; }

    float GetSpawnInterval() const;
    float GetCurrentPhaseDuration() const;
    /// One regular release.
    void SpawnZombie() { Release(ChooseKind()); }

    engine::Event<engine::Ref<BonusLevel>> OnBonusLevelLoaded;
    engine::Event<> OnBonusLevelExit;
    engine::Event<int> OnEarnedCoinsChanged, OnEarnedGemsChanged, OnKillCountChanged, OnWaveCountChanged;

private:
    /// Gold and gem zombies come on timers of their own, up to what the level may pay.
    struct Treasure {
        EZombieType kind;
        float timer = 0;  // carries over from one arena to the next
        int cap = 0;
        int released = 0;
    };

    void Awake() override;
    void Update() override;
    void PrepareLevel();
    void CapTreasures();
    void EnterPhase(BonusLevelPhaseState phase);
    void AdvancePhase(float seconds);
    void AdvanceTreasure(Treasure& treasure, float interval, float seconds);
    void AdvanceZombieLevel(float seconds);
    bool MayAppear(EZombieType kind) const;
    EZombieType ChooseKind();
    void Release(EZombieType kind);
    void ArriveInWorld();

    engine::Ref<BonusLevel> m_bonusLevelTemplate;
    engine::Ref<VeskLib::UIView> m_bonusLevelRecap;
    VeskLib::ScreenTransitionDefinition m_enterBonusWorldTransition;
    VeskLib::ScreenTransitionDefinition m_exitBonusWorldTransition;
    VeskLib::ScreenTransitionDefinition m_onDeathTransition;
    int m_softPhaseSpawnerAmount = 1;
    // Seconds.
    float m_softPhaseSpawnInterval = 0;
    float m_hardPhaseSpawnInterval = 0;
    float m_softPhaseDuration = 0;
    float m_hardPhaseDuration = 0;
    float m_goldZombieSpawnInterval = 0;
    float m_gemZombieSpawnInterval = 0;
    float m_zombieLevelUpInterval = 0;
    float m_timeZombieSpeedStartsIncreasing = 0;
    float m_timeSpawnIntervalStartsIncreasing = 0;
    // Factors for each step of the zombie level.
    float m_zombieSpeedFactorPercentageIncrease = 1;
    float m_spawnIntervalFactorPercentageIncrease = 1;
    float m_maxSimultaneousZombieAmount = 0;
    engine::Ref<VeskLib::CameraShakeProfile> m_endLevelCameraShakeProfile;
    std::string m_endLevelSound;
    VeskLib::WeightedPool<EZombieType> ZombiesWeights;
    // By kind: the arena time, and the world, from which it may appear.
    std::vector<float> m_zombiesApparitionTime;
    std::vector<int> m_zombiesWorldIndexAppartition;

    engine::Ref<BonusLevel> m_bonusLevelInstance;
    engine::Ref<ZombieGameLevel> m_currentLevel;
    std::vector<engine::Ref<ZombieSpawner>> m_validSpawners;
    BonusLevelPhaseState m_phaseState = BonusLevelPhaseState::SOFT;
    bool m_canSpawnZombies = false;
    float m_waveTimer = 0;
    float m_phaseTimer = 0;
    float m_spawnTimer = 0;
    float m_zombieLevelUpTimer = 0;
    float m_spawnIntervalFactor = 1;
    float m_currentZombieLevel = 0;
    float m_currentZombieSpeedFactor = 1;
    Treasure m_gold{EZombieType::GOLD};
    Treasure m_gems{EZombieType::GEM};
    int m_livingZombies = 0;
    int m_earnedCoins = 0;
    int m_earnedGems = 0;
    int m_killCount = 0;
    int m_waveCount = 0;

    DESCRIBE(BonusLevelManager, (), m_bonusLevelTemplate, m_bonusLevelRecap, m_enterBonusWorldTransition,
             m_exitBonusWorldTransition, m_onDeathTransition, m_softPhaseSpawnerAmount, m_softPhaseSpawnInterval,
             m_hardPhaseSpawnInterval, m_softPhaseDuration, m_hardPhaseDuration, m_goldZombieSpawnInterval,
             m_gemZombieSpawnInterval, m_zombieLevelUpInterval, m_timeZombieSpeedStartsIncreasing,
             m_timeSpawnIntervalStartsIncreasing, m_zombieSpeedFactorPercentageIncrease,
             m_spawnIntervalFactorPercentageIncrease, m_maxSimultaneousZombieAmount, m_endLevelCameraShakeProfile,
             m_endLevelSound, ZombiesWeights, m_zombiesApparitionTime, m_zombiesWorldIndexAppartition)
};

}  // namespace game
