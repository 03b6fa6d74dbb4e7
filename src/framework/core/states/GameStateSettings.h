#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/registry/SettingsSingleton.h"
#include "framework/core/states/GameState.h"
#include "framework/core/transitions/ScreenTransitionDefinition.h"
#include "framework/ui/views/UIViewName.h"

namespace VeskLib {

struct GameStateDefinition {
    bool DisplayStateTimer = false;

    DESCRIBE(GameStateDefinition, (), DisplayStateTimer)
};

struct UIViewNameDelay {
    UIViewName ViewName;
    float Delay = 0;  // real seconds
    bool InstantAction = false;

    DESCRIBE(UIViewNameDelay, (), ViewName, Delay, InstantAction)
};

/// What happens on every change from one of `FromStates` to one of `ToStates`.
struct GameStateTransitionDefinition {
    bool AppliesTo(EGameState from, EGameState to) const {
        return std::ranges::count(FromStates, from) > 0 && std::ranges::count(ToStates, to) > 0;
    }

    std::string m_transitionName;  // only a label for whoever edits the settings
    std::vector<EGameState> FromStates;
    std::vector<EGameState> ToStates;
    bool UseScreenTransition = false;
    VeskLib::ScreenTransitionDefinition ScreenTransitionDefinition;
    bool SaveGameData = false;
    bool DisplayInterstitial = false;
    std::vector<UIViewNameDelay> OnExitFromStatesViewToShow;
    std::vector<UIViewNameDelay> OnExitFromStatesViewToHide;
    std::vector<UIViewNameDelay> OnEnterToStatesViewToShow;
    std::vector<UIViewNameDelay> OnEnterToStatesViewToHide;

    DESCRIBE(GameStateTransitionDefinition, (), m_transitionName, FromStates, ToStates, UseScreenTransition,
             ScreenTransitionDefinition, SaveGameData, DisplayInterstitial, OnExitFromStatesViewToShow,
             OnExitFromStatesViewToHide, OnEnterToStatesViewToShow, OnEnterToStatesViewToHide)
};

class GameStateSettings : public SettingsSingleton<GameStateSettings> {
public:
    /// In the order of the states.
    std::vector<GameStateDefinition> StateDefinitions;
    /// Every definition that applies to a change acts; the views come from the first alone.
    std::vector<GameStateTransitionDefinition> StateTransition;

    DESCRIBE(GameStateSettings, (), StateDefinitions, StateTransition)
};

}  // namespace VeskLib
