#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/core/states/GameState.h"
#include "framework/ui/views/UIViewName.h"
#include "game/combat/crowd/ZombieType.h"
#include "game/world/level/SpawnerShares.h"

namespace game {

class ZombieGameLevel;
class ZombieSpawner;

/// Runs a regular level, from its list of zombies to the victory; a singleton. Every fresh attempt at a level meets the
/// same zombies, and a revive goes on where the attempt stopped. In a bonus level the arena runs instead.
class LevelLogic : public engine::Component {
public:
    static constexpr int kExecutionOrder = -100;

    int TotalZombies() const { return m_totalZombies; }
    int SpawnedZombies() const { return m_spawnedZombies; }
    int KilledZombies() const { return m_killedZombies; }
    bool HasZombiesLeftToSpawn() const { return m_spawnedZombies < m_totalZombies; }
    /// The kinds that are still to come.
    const std::vector<EZombieType>& ZombiesToSpawn() const { return m_zombiesToSpawn; }
    int BossInLevel() const { return m_bossInLevel; }
    /// What the zombies of the level last started are worth.
    int LastLevelCoinAmount() const { return m_lastLevelCoinAmount; }
    float LevelDifficulty() const { return m_levelDifficulty; }
    bool CanRevive() const { return !m_revivedThisLevel; }

    bool IsCurrentLevelBonus() const;
    /// Holds until the lobby is next entered.
    void ForceSetLevelBonus(bool isBonus) { m_isLevelBonus = isBonus; }

    void RegisterSpawner(ZombieSpawner* spawner);
    void UnregisterSpawner(ZombieSpawner* spawner);
    /// Once for every death of a zombie that is not scripted.
    void OnZombieKilled();

    int BossKilledThisLevelAttempt = 0;

private:
    /// When a gold or a gem zombie was last put into a level. It is not saved.
    struct Apparition {
        engine::DateTime last = engine::DateTime::Now();
        bool firstSpawned = false;

        bool HasCooledDown(float firstCooldown, float cooldown) const;
    };

    void Awake() override;
    void Start() override { ReadBonusTag(); }
    void Update() override;
    void OnLevelStart(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    void OnLevelEnd(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    void OnLobby(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    void ReadBonusTag();
    void StartFreshAttempt();
    void SetDifficulty(ZombieGameLevel& level, int levelIndex);
    void SwapInTreasureZombie(int levelIndex);
    void TakeStockOfZombies();
    void SpawnZombie();
    void TestForVictory();
    void EnterVictory();

    VeskLib::UIViewName m_victoryScreen;

    std::vector<engine::Ref<ZombieSpawner>> m_activeSpawners;
    SpawnerShares m_shares;
    std::vector<EZombieType> m_zombiesToSpawn;
    int m_totalZombies = 0;
    int m_spawnedZombies = 0;
    int m_killedZombies = 0;
    int m_bossInLevel = 0;
    int m_lastLevelCoinAmount = 0;
    float m_levelDifficulty = 0;
    float m_spawnZombieInterval = 0;  // seconds
    float m_spawnTimer = 0;
    Apparition m_goldZombie;
    Apparition m_gemZombie;
    bool m_canSpawnZombies = false;
    bool m_revivedThisLevel = false;
    bool m_shallEnterVictory = false;
    bool m_isLevelBonus = false;

    DESCRIBE(LevelLogic, (), m_victoryScreen)
};

}  // namespace game
