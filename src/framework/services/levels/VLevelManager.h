#pragma once

#include "framework/core/events/OrderedAction.h"
#include "framework/core/registry/Singleton.h"
#include "framework/core/save/ModuleRecord.h"
#include "framework/core/states/GameState.h"
#include "framework/services/levels/BaseLevel.h"

namespace VeskLib {

class GCurrency;

struct LevelSaveData : ModuleRecord<LevelSaveData> {
    int Level = 0;           ///< Index of the level to play.
    int LevelTryAmount = 0;  ///< Starts of that level.
    int TotalLevelTime = 0;  ///< Seconds of its earlier tries.

    DESCRIBE(LevelSaveData, (), Level, LevelTryAmount, TotalLevelTime)
};

/// The player's way through the level list. It follows the game state as `LevelSettings` says, ahead of the game's own
/// listeners, so that they already see the next level after a victory.
class VLevelManager : public engine::Tracked {
public:
    /// Start-up hooks: the first makes the manager, the second needs the state machine.
    static void Create() { Singleton<VLevelManager>::Create(); }
    static void FollowGameStates();

    VLevelManager();

    int CurrentLevelIndex() const { return m_record->Level; }
    void SetCurrentLevelIndex(int index) { m_record->Level = index; }
    int LevelTryAmount() const { return m_record->LevelTryAmount; }
    /// Scaled seconds of the running try, and whole seconds of all tries of this level.
    float LevelTime() const;
    int LevelTotalTime() const;
    engine::Ref<BaseLevel> CurrentLevel() const { return m_currentLevel; }
    bool IsLevelLoaded() const { return m_isLevelLoaded; }
    VeskLib::LevelSaveData& LevelSaveData() const { return *m_record; }

    /// Beyond the list's end the levels repeat from the loop index. None for a negative index.
    engine::Ref<BaseLevel> GetLevelForIndex(int levelIndex) const;
    engine::Ref<BaseLevel> GetLevelToLoad() const { return GetLevelForIndex(CurrentLevelIndex()); }
    void LoadCurrentLevel() { LoadLevel(GetLevelToLoad()); }
    /// Does nothing while a level is loaded.
    void LoadLevel(engine::Ref<BaseLevel> level);
    void UnloadLevel();

    /// Money gathered in the running level. These throw for a currency that is not tracked.
    float GetLevelCurrencyAmount(engine::Ref<GCurrency> currency) const { return m_currencyInGameAmount.at(currency); }
    void AddMoney(engine::Ref<GCurrency> currency, float amount) { m_currencyInGameAmount.at(currency) += amount; }
    void MultiplyLevelCurrency(engine::Ref<GCurrency> currency, float multiplier);

    OrderedAction<engine::Ref<BaseLevel>> OnLevelLoad;
    OrderedAction<engine::Ref<BaseLevel>> OnLevelUnload;

private:
    void LoadRecord() { m_record = VeskLib::LevelSaveData::LoadOrDefault(); }
    void OnStateChanged(EGameState newState, EGameState oldState);
    void StartLevel();
    void WinLevel();
    void LoseLevel();
    void ResetLevelCurrencies();
    bool IsReported() const;

    std::shared_ptr<VeskLib::LevelSaveData> m_record;
    engine::Ref<BaseLevel> m_currentLevel;
    std::unordered_map<engine::Ref<GCurrency>, float> m_currencyInGameAmount;
    std::optional<float> m_tryStartTime;
    bool m_isLevelLoaded = false;
};

inline namespace VeskLibShortcuts {

inline VLevelManager& LevelManager() {
    return *Get<VLevelManager>();
}

}  // namespace VeskLibShortcuts
}  // namespace VeskLib
