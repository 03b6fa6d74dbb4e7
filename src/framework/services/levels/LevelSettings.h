#pragma once

#include "framework/core/registry/SettingsSingleton.h"
#include "framework/core/states/GameState.h"
#include "framework/services/levels/BaseLevel.h"

namespace VeskLib {

class GCurrency;

struct EGameStatePair {
    EGameState from = EGameState::LOADING;
    EGameState to = EGameState::LOADING;

    bool operator==(const EGameStatePair&) const = default;
    DESCRIBE(EGameStatePair, (), from, to)
};

/// The levels, and which changes of the game state mean what to them.
class LevelSettings : public SettingsSingleton<LevelSettings> {
public:
    bool UseLevelSystem = true;  ///< Only offers the debug overlay's level page.
    engine::Ref<VeskLib::LevelList> LevelList;
    int LoopLevelIndex = 0;  ///< After the last level, play goes on from this one.
    std::vector<engine::Ref<GCurrency>> CurrenciesToTrack;
    std::vector<EGameStatePair> LevelStartStates;
    std::vector<EGameStatePair> LoadLevelStates;
    std::vector<EGameStatePair> UnloadLevelStates;
    std::vector<EGameStatePair> LevelVictoryStates;
    std::vector<EGameStatePair> LevelDefeatStates;
    std::vector<EGameStatePair> ThemeRotationTickStates;

    DESCRIBE(LevelSettings, (), UseLevelSystem, LevelList, LoopLevelIndex, CurrenciesToTrack, LevelStartStates,
             LoadLevelStates, UnloadLevelStates, LevelVictoryStates, LevelDefeatStates, ThemeRotationTickStates)
};

}  // namespace VeskLib
