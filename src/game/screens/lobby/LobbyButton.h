#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "game/Shortcuts.h"

namespace game {

/// A button that has a view of its own in the lobby. The view is away while a level is lost.
class LobbyButton : public VeskLib::UIBehaviour {
protected:
    void Awake() override {
        using VeskLib::EGameState;
        const auto states = Shortcuts::GameStateManager();
        states->RegisterOnEnterState(EGameState::GAMEOVER, {this, [this](auto, auto) { UIView()->Hide(true); }});
        states->RegisterOnExitState(EGameState::GAMEOVER, {this, [this](auto, auto) { UIView()->Show(); }});
    }
};

}  // namespace game
