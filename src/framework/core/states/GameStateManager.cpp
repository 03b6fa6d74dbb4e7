/*
 * Carries out a state change as two chains of steps with events and view changes between them.
 * SetState records the target and starts the old state's exit chain; when that chain finishes it
 * calls ExitStage, which starts the new state's enter chain, and the end of that one calls
 * EnterStage, which commits the change. Awake must have bound these handlers before the first
 * SetState, which Start makes. The transition definitions in the settings supply the views and the
 * built-in steps that can hold a change.
 */
#include "framework/core/states/GameStateManager.h"

#include "engine/base/Time.h"
#include "framework/core/states/GameStateSettings.h"
#include "framework/core/time/BehaviourExt.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/ImmediateGUIManager.h"
#include "framework/ui/views/UIViewManager.h"

namespace VeskLib {
namespace {

// The first definition that lists both states wins, so the order in the settings decides between
// overlapping ones. The pointer leads into the settings' own list; null means that the change has
// no views to show or hide.
const GameStateTransitionDefinition* FindTransition(EGameState from, EGameState to) {
    for (const GameStateTransitionDefinition& definition : Get<GameStateSettings>()->StateTransition) {
        if (definition.AppliesTo(from, to)) return &definition;
    }
    return nullptr;
}

}  // namespace

void GameStateManager::Awake() {
    InitSingleton(this);
    // Each state has its own pair of chains, and whichever finishes continues the change through
    // the same two methods.
    for (PerState& state : m_states) {
        state.aboutToExit.OnAllStepsFinished = std::bind_front(&GameStateManager::ExitStage, this);
        state.aboutToEnter.OnAllStepsFinished = std::bind_front(&GameStateManager::EnterStage, this);
    }
    for (const GameStateTransitionDefinition& definition : Get<GameStateSettings>()->StateTransition) {
        // The steps hang on the target state alone, since a chain belongs to one state; the step
        // itself passes changes that come from other states. A definition with two target states
        // thus gets four steps.
        for (EGameState state : definition.ToStates) {
            AddBuiltInStep<GameStateScreenTransitionBlockerStep>(state, definition);
            AddBuiltInStep<GameStateInterstitialBlockerStep>(state, definition);
        }
    }
}

template <class Step>
void GameStateManager::AddBuiltInStep(EGameState state, const GameStateTransitionDefinition& definition) {
    // The chain is given a plain pointer, so the manager must keep the step. Holding it by
    // unique_ptr keeps its address the same when the vector grows.
    m_builtInSteps.push_back(std::make_unique<Step>(definition));
    RegisterOnAboutToEnterStateStep(state, m_builtInSteps.back().get(), Step::kPriority);
}

void GameStateManager::Start() {
    if (const auto overlays = Get<ImmediateGUIManager>()) overlays->RegisterHandler(this);
    // Both state fields begin as LOADING, so this counts as a real change and runs LOADING's exit
    // chain first.
    SetState(EGameState::LOBBY);
}

void GameStateManager::Update() {
    // While a change is pending the old state's clock goes on, because m_state has not moved yet.
    Of(m_state).timeSinceEnter += engine::Time::RealDelta();
}

void GameStateManager::SetState(EGameState newState) {
    // The second test catches a repeated request during a pending change. With LOADING current and
    // LOBBY pending, both of them are refused.
    if (newState == m_state || newState == m_aboutToEnterState) {
        return engine::Log::Error("Trying to enter state {} but we're already in that state!",
                                  engine::EnumName(newState));
    }
    // Set before the chain starts, so that its steps and the later callbacks can read where the
    // change leads.
    m_aboutToEnterState = newState;
    Of(m_state).aboutToExit.Invoke(newState, m_state);
}

void GameStateManager::ExitStage(EGameState newState, EGameState oldState) {
    if (const GameStateTransitionDefinition* transition = FindTransition(oldState, newState)) {
        ChangeViews(transition->OnExitFromStatesViewToShow, true);
        ChangeViews(transition->OnExitFromStatesViewToHide, false);
    }
    Of(oldState).onExit.Invoke(newState, m_state);
    // The rest of the change hangs on this chain: EnterStage runs when its last step is done,
    // which may be long after this call returns.
    Of(newState).aboutToEnter.Invoke(newState, m_state);
}

void GameStateManager::EnterStage(EGameState newState, EGameState oldState) {
    // Reset ahead of the callbacks, which would otherwise read the time left over from the state's
    // previous visit.
    Of(newState).timeSinceEnter = 0;
    if (const GameStateTransitionDefinition* transition = FindTransition(oldState, newState)) {
        ChangeViews(transition->OnEnterToStatesViewToShow, true);
        ChangeViews(transition->OnEnterToStatesViewToHide, false);
    }
    OnStateChanged.Invoke(newState, m_state);
    Of(newState).onEnter.Invoke(newState, m_state);
    // Comes last because the two events above pass m_state as the old state.
    m_state = newState;
}

void GameStateManager::ChangeViews(const std::vector<UIViewNameDelay>& views, bool show) {
    for (const UIViewNameDelay& view : views) {
        // Captures the entry by value, since a delayed call runs after this loop has ended.
        const auto change = [view, show] {
            Get<UIViewManager>()->ChangeViewVisibility(view.ViewName, show, view.InstantAction);
        };
        // A delay of zero or less acts within this call, before the events that follow; a delay of
        // 0.5 acts half a real second later, whatever the time scale.
        if (view.Delay > 0) {
            InvokeAfterRealtime(this, view.Delay, change);
        } else {
            // A view that fails must not leave the machine between two states.
            engine::Guarded(change);
        }
    }
}

float GameStateManager::GetTimeSinceStateEnter(EGameState state) const {
    return m_states.at(static_cast<std::size_t>(state)).timeSinceEnter;
}

const GameStateDefinition& GameStateManager::StateDefinition() const {
    // Static, so that the returned reference stays valid. It stands in for states beyond the end
    // of the list: with two definitions, a state of index 3 gets this one and shows no timer.
    static constexpr GameStateDefinition kUnlisted;
    const std::vector<GameStateDefinition>& definitions = Get<GameStateSettings>()->StateDefinitions;
    const auto index = static_cast<std::size_t>(m_state);
    return index < definitions.size() ? definitions[index] : kUnlisted;
}

void GameStateManager::RegisterOnEnterState(EGameState state, Callback callback, int priority) {
    Of(state).onEnter.Add(std::move(callback), priority);
}

void GameStateManager::UnregisterOnEnterState(EGameState state, const Callback& callback) {
    Of(state).onEnter.Remove(callback);
}

void GameStateManager::RegisterOnExitState(EGameState state, Callback callback, int priority) {
    Of(state).onExit.Add(std::move(callback), priority);
}

void GameStateManager::UnregisterOnExitState(EGameState state, const Callback& callback) {
    Of(state).onExit.Remove(callback);
}

void GameStateManager::RegisterOnAboutToEnterStateStep(EGameState state, IGameStateStep* step, int priority) {
    Of(state).aboutToEnter.RegisterStep(step, priority);
}

void GameStateManager::RegisterOnAboutToExitStateStep(EGameState state, IGameStateStep* step, int priority) {
    Of(state).aboutToExit.RegisterStep(step, priority);
}

bool GameStateManager::ShouldShow() {
    return StateDefinition().DisplayStateTimer;
}

void GameStateManager::DrawGUINoAlloc() {
    BetterGUI::BeginBetter(50, 0);
    BetterGUI::ShadowLabel(fmt::format("Timer: {:.2f}s", GetTimeSinceStateEnter(m_state)));
    BetterGUI::EndBetter();
}

}  // namespace VeskLib
