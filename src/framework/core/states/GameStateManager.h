#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/events/OrderedAction.h"
#include "framework/core/registry/Singleton.h"
#include "framework/core/states/GameStateBlockerSteps.h"
#include "framework/gui/IImmediateGUIHandler.h"

namespace VeskLib {

struct GameStateDefinition;
struct UIViewNameDelay;

/// The game's flow, as one machine of five states; a singleton for the whole run. It enters LOBBY in its first frame.
///
/// A change runs the old state's exit chain, its exit views and its exit event; then the new state's enter chain, its
/// enter views, `OnStateChanged` and its enter event. Only then does `State` change: every callback still reads the
/// old one. A chain may hold the change up for many frames.
/// Callbacks take (new state, old state), run from the highest priority down, and end with their owner.
class GameStateManager : public engine::Component, public IImmediateGUIHandler {
public:
    static constexpr int kExecutionOrder = -9997;
    using StateEvent = OrderedAction<EGameState, EGameState>;
    /// `{this, &Class::Method}` or `{this, lambda}`.
    using Callback = StateEvent::Del;

    EGameState State() const { return m_state; }
    /// The state last asked for: while a change is pending, the one that it leads to.
    EGameState AboutToEnterState() const { return m_aboutToEnterState; }
    /// Refused, with an error, for the current state and for the one last asked for.
    void SetState(EGameState newState);
    /// Real seconds. A state that has been left keeps the time it had.
    float GetTimeSinceStateEnter(EGameState state) const;
    const GameStateDefinition& StateDefinition() const;

    void RegisterOnEnterState(EGameState state, Callback callback, int priority = 0);
    void UnregisterOnEnterState(EGameState state, const Callback& callback);
    void RegisterOnExitState(EGameState state, Callback callback, int priority = 0);
    void UnregisterOnExitState(EGameState state, const Callback& callback);
    void RegisterOnAboutToEnterStateStep(EGameState state, IGameStateStep* step, int priority = 0);
    void RegisterOnAboutToExitStateStep(EGameState state, IGameStateStep* step, int priority = 0);

    /// The debug timer label.
    bool ShouldShow() override;
    void DrawGUINoAlloc() override;

    StateEvent OnStateChanged;

private:
    struct PerState {
        GameStateChain aboutToExit;
        StateEvent onExit;
        GameStateChain aboutToEnter;
        StateEvent onEnter;
        float timeSinceEnter = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    PerState& Of(EGameState state) { return m_states.at(static_cast<std::size_t>(state)); }
    template <class Step>
    void AddBuiltInStep(EGameState state, const GameStateTransitionDefinition& definition);
    void ExitStage(EGameState newState, EGameState oldState);
    void EnterStage(EGameState newState, EGameState oldState);
    void ChangeViews(const std::vector<UIViewNameDelay>& views, bool show);

    EGameState m_state = EGameState::LOADING;
    EGameState m_aboutToEnterState = EGameState::LOADING;
    std::array<PerState, kGameStateCount> m_states;
    std::vector<std::unique_ptr<GameStateBlockerStep>> m_builtInSteps;
};

}  // namespace VeskLib
