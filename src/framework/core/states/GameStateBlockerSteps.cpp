/*
 * Lets a step hold up a chain of state changes until its own work is done. The base tests whether
 * the transition applies and gives Begin a callback that resumes the chain. A step that answers
 * true must have arranged for that callback to run, or the chain stays blocked; false lets the
 * chain pass at once.
 */
#include "framework/core/states/GameStateBlockerSteps.h"

#include "framework/core/save/SaveManager.h"
#include "framework/core/states/GameStateSettings.h"
#include "framework/core/states/IInterstitialProvider.h"
#include "framework/core/transitions/ScreenTransitionHandler.h"

namespace VeskLib {

EBlockerActionStepResult GameStateBlockerStep::OnBlockerState(GameStateChain& blocker, EGameState newState,
                                                              EGameState oldState) {
    // The handle is tested when the callback runs, since the chain may have been destroyed in the
    // meantime.
    const auto resume = [chain = engine::Ref(&blocker)] {
        if (chain) chain->NextStep();
    };
    const bool blocks =
        m_stateTransitionDefinition.AppliesTo(oldState, newState) && Begin(m_stateTransitionDefinition, resume);
    return blocks ? EBlockerActionStepResult::BLOCK : EBlockerActionStepResult::PASS;
}

bool GameStateInterstitialBlockerStep::Begin(const GameStateTransitionDefinition& definition,
                                             std::function<void()> resume) {
    // Saving comes before the early return, so a definition can ask for a save without an
    // interstitial.
    if (definition.SaveGameData) SaveManager::Instance().SaveGame();
    const engine::Ref<IInterstitialProvider> ads = Get<IInterstitialProvider>();
    if (!definition.DisplayInterstitial || !ads) return false;
    ads->ShowStateChangeInterstitial(std::move(resume));
    return true;
}

bool GameStateScreenTransitionBlockerStep::Begin(const GameStateTransitionDefinition& definition,
                                                 std::function<void()> resume) {
    if (!definition.UseScreenTransition) return false;
    // The definition is const and outlives this change, so the callback goes into a copy,
    // replacing any DisappearAction set there.
    ScreenTransitionDefinition transition = definition.ScreenTransitionDefinition;
    transition.DisappearAction = std::move(resume);
    return Get<ScreenTransitionHandler>()->Show(transition);
}

}  // namespace VeskLib
