#pragma once

#include "framework/core/events/BlockerAction.h"
#include "framework/core/states/GameState.h"

namespace VeskLib {

struct GameStateTransitionDefinition;

/// Both take the new state first and the old one second.
using GameStateChain = BlockerAction<EGameState, EGameState>;
using IGameStateStep = IBlockerActionStep<EGameState, EGameState>;

/// Base of the steps that carry out one transition definition. It passes the changes that the definition isn't for.
class GameStateBlockerStep : public engine::Tracked, public IGameStateStep {
public:
    /// The definition must outlive the step, as one in the settings does.
    explicit GameStateBlockerStep(const GameStateTransitionDefinition& definition)
        : m_stateTransitionDefinition(definition) {}

    EBlockerActionStepResult OnBlockerState(GameStateChain& blocker, EGameState newState, EGameState oldState) final;

private:
    /// Answers whether the change must wait for `resume`.
    virtual bool Begin(const GameStateTransitionDefinition& definition, std::function<void()> resume) = 0;

    const GameStateTransitionDefinition& m_stateTransitionDefinition;
};

/// Writes the save slot, then holds the change for an interstitial.
class GameStateInterstitialBlockerStep : public GameStateBlockerStep {
public:
    static constexpr int kPriority = -9999;
    using GameStateBlockerStep::GameStateBlockerStep;

private:
    bool Begin(const GameStateTransitionDefinition& definition, std::function<void()> resume) override;
};

/// Holds the change until a screen transition starts to uncover, so that the new state is entered unseen.
class GameStateScreenTransitionBlockerStep : public GameStateBlockerStep {
public:
    static constexpr int kPriority = -10000;
    using GameStateBlockerStep::GameStateBlockerStep;

private:
    bool Begin(const GameStateTransitionDefinition& definition, std::function<void()> resume) override;
};

}  // namespace VeskLib
